// No failure loses a setting: each operation is run once for every firmware call that it makes, failing that call.
// The rig itself checks for leaks, and for anything that points into a driver that is gone.
#include "core/outside_protocols.h"
#include "tests/host/rig.h"

namespace fake {
namespace {

using namespace stores;

using Settings = std::map<const VarStore*, Blob>;

// Both ends are included, and a change with only First covers one byte.
struct Change {
  const VarStore* Store;
  UINTN First;
  UINTN Last = First;
};

// MayChange lists the bytes that may differ afterwards, not ones that must. StartsTheDriver keeps
// RunOnce from starting it first, so that the calls of the start are swept too.
struct Operation {
  const char* Name;
  void (*Run)(Rig&);
  std::vector<Change> MayChange{};
  bool StartsTheDriver = false;
};

void Furnish(Rig& rig) {
  // Static, because the rig keeps using the pointer after this function has returned.
  static constexpr SuperIoPageProtocol Provider{};
  for (const VarStore* store : FormsetStores) rig.Stored(*store) = Pattern(store->Size);
  rig.Stored(Setup)[4] = 0;
  rig.Stored(CpuPpiSetupVar)[7] = 63;
  rig.BrowserCopy(CpuProtocolSetupVar) = Pattern(189);
  rig.Attached.Attach(AhciDrive(0, Identify("DISK", 1000)));
  rig.Attached.SetHobs(GuidHob(TxtHobGuid, Pattern(7)) + GuidHob(TimingHobGuid, Pattern(9132)));
  rig.Attached.SpdBytes[0x50] = {{12, 1}};
  rig.Install(SuperIoPageGuid, &Provider);
}

void ExpectSettingsKept(Rig& rig, const Settings& before, const Operation& operation) {
  for (const auto& [store, original] : before) {
    Blob expected = original;
    const Blob& actual = rig.Stored(*store);
    for (const Change& change : operation.MayChange) {
      // Allowed bytes are taken over from the actual store, so that the comparison judges only the
      // others. If a store has become too short for them, at() throws.
      for (UINTN i = change.First; change.Store == store && i <= change.Last; ++i) expected[i] = actual.at(i);
    }
    EXPECT_EQ(actual, expected) << "the store of size " << store->Size;
  }

  Blob browserCopy = rig.BrowserCopy(CpuProtocolSetupVar);
  // The TXT mirror may change byte 4 of the browser's copy, so only the rest is compared.
  browserCopy[4] = Pattern(189)[4];
  EXPECT_EQ(browserCopy, Pattern(189));

  // Devices may be added to the console list, but the serial console must stay in front and the
  // end node must close it.
  const Blob& consoles = rig.Variables[ConOut].Data;
  EXPECT_EQ(Slice(consoles, 0, SerialConsole.size()), SerialConsole);
  EXPECT_EQ(Slice(consoles, consoles.size() - 4, 4), EndOfPath());
}

/// Returns the calls that the operation made.
std::vector<std::string> RunOnce(const Operation& operation, std::optional<UINTN> failingCall) {
  Rig rig;
  Furnish(rig);
  // The driver starts before the calls are cleared and the settings copied, so neither its calls
  // nor its writes count towards the operation.
  if (!operation.StartsTheDriver) rig.Access();
  Settings before;
  for (const VarStore* store : FormsetStores) before[store] = rig.Stored(*store);
  const Blob published = rig.Hii.PackageList;

  rig.Calls.clear();
  if (failingCall) rig.FailCall(*failingCall);
  operation.Run(rig);

  ExpectSettingsKept(rig, before, operation);
  // The package list may be gone or unchanged, but never different.
  EXPECT_TRUE(published.empty() || rig.Hii.PackageList.empty() || rig.Hii.PackageList == published);
  return rig.Calls;
}

class FailureSweep : public testing::TestWithParam<Operation> {};

TEST_P(FailureSweep, LosesNoSetting) {
  const std::vector<std::string> calls = RunOnce(GetParam(), std::nullopt);
  ASSERT_FALSE(calls.empty());
  // The first run succeeds throughout and tells how many calls there are to fail. The sweep stops
  // at the first failure, so that one fault is not reported for every later call.
  for (UINTN n = 0; n < calls.size() && !HasFailure(); ++n) {
    SCOPED_TRACE(testing::Message() << "failing call " << n << ", " << calls[n]);
    // The rerun must reach the same call at position n, otherwise some other call was failed than
    // the trace says.
    EXPECT_EQ(RunOnce(GetParam(), n).at(n), calls[n]);
  }
}

// Operations without a list of changes must leave every byte of every store as it was. Each save
// may touch just the byte that it sets.
const Operation Operations[] = {
    {"StartUp",
     [](Rig& r) {
       // Unloading shows whether a start that went on after a failure has left something that it cannot take back.
       if (!IsError(r.Start()) && r.LoadedImage.Unload != nullptr) r.Unload();
     },
     {},
     true},
    {"Read", [](Rig& r) { r.Extract(PchPolicyVar); }},
    {"Save", [](Rig& r) { r.Save(PchPolicyVar, 675, {1}); }, {{&PchPolicyVar, 675}}},
    {"SaveWithoutImage", [](Rig& r) { r.Save(Setup, 234, {1}); }, {{&Setup, 234}}},
    {"Refresh",
     [](Rig& r) { r.Extract(Setup); },
     {{&Setup, 23}, {&Setup, 74}, {&CpuPpiSetupVar, 7, 8}, {&SaPpiSetupVar, 67, 74}, {&SaPpiSetupVar, 77, 90}}},
    {"ThreadCount", [](Rig& r) { r.Retrieve(10041); }, {{&Setup, 29}}},
    {"FlexRatio", [](Rig& r) { r.Call(EFI_BROWSER_ACTION_RETRIEVE, 10034, 20); }, {{&CpuPpiSetupVar, 7}}},
    {"PrimaryDisplay", [](Rig& r) { r.Retrieve(10018, 0); }},
    {"TxtMirrorAndHook", [](Rig& r) { r.Change(10005); }},
    {"PageLinks", [](Rig& r) { r.Install(EFI_HII_PLATFORM_SETUP_FORMSET_GUID, nullptr); }},
    {"Unload", [](Rig& r) { r.Unload(); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Operation& operation, std::ostream* stream) { *stream << operation.Name; }

INSTANTIATE_TEST_SUITE_P(Driver, FailureSweep, testing::ValuesIn(Operations));

}  // namespace
}  // namespace fake
