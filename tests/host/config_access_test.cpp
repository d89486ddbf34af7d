/*
 * Calls ExtractConfig and RouteConfig with configuration strings and checks the status, the
 * progress pointer, the returned text and the stored bytes. The header of a string selects a
 * store, whose variable or default image supplies the block that the routing protocol converts. A
 * save then writes that block back whole. Some tests use the raw protocol from rig.Access() to see
 * the pointers, others the shorter Extract, Save and Route of the rig.
 */
#include <algorithm>

#include "tests/host/rig.h"

namespace fake {
namespace {

using namespace stores;

std::u16string HeaderOf(const VarStore& store) { return ConfigHdr(store.Guid, store.Name); }

// Overwrites as many characters as the replacement has, so every later position in the header
// stays the same.
std::u16string Replaced(std::u16string text, UINTN position, std::u16string_view replacement) {
  return text.replace(position, replacement.size(), replacement);
}

TEST(ConfigAccess, AbsentArgumentsLeaveProgressAlone) {
  Rig rig;
  const auto& access = rig.Access();
  const std::u16string request = HeaderOf(MeSetup);
  const CHAR16* const untouched = u"untouched";
  const CHAR16* progress = untouched;
  CHAR16* results = nullptr;
  EXPECT_EQ(access.ExtractConfig(&access, nullptr, &progress, &results), EFI_INVALID_PARAMETER);
  EXPECT_EQ(access.ExtractConfig(&access, request.c_str(), nullptr, &results), EFI_INVALID_PARAMETER);
  EXPECT_EQ(access.ExtractConfig(&access, request.c_str(), &progress, nullptr), EFI_INVALID_PARAMETER);
  EXPECT_EQ(access.RouteConfig(&access, nullptr, &progress), EFI_INVALID_PARAMETER);
  EXPECT_EQ(access.RouteConfig(&access, request.c_str(), nullptr), EFI_INVALID_PARAMETER);
  // This compares addresses, so any write to progress would show.
  EXPECT_EQ(progress, untouched);
}

TEST(ConfigAccess, RefusedRequestsPointAtTheirStartAndStoreNothing) {
  const std::u16string good = HeaderOf(MeSetup);
  // "GUID=" and 32 digits fill positions 0 to 36, the ampersand is at 37 and the digits of the
  // NAME begin at 43. A cut at 51 therefore leaves two whole characters of four digits each, but
  // no end. The low byte of U+0141 is 0x41, the letter A, so a check that narrows the character
  // first would wrongly accept it.
  const struct {
    const char* Name;
    std::u16string Text;
    EFI_STATUS Expected;
    bool NoPool = false;
  } cases[] = {
      {"empty", u"", EFI_INVALID_PARAMETER},
      {"43 characters", good.substr(0, 43), EFI_INVALID_PARAMETER},
      {"no ampersand after the GUID", Replaced(good, 37, u"0"), EFI_INVALID_PARAMETER},
      {"a NAME without an end", good.substr(0, 51), EFI_INVALID_PARAMETER},
      {"a GUID that is not hexadecimal", Replaced(good, 36, u"g"), EFI_INVALID_PARAMETER},
      {"a NAME that is not hexadecimal", Replaced(good, 46, u"\u0141"), EFI_INVALID_PARAMETER},
      {"no pool for the NAME", good, EFI_OUT_OF_RESOURCES, true},
      {"a GUID of no store", ConfigHdr(AdvancedPageGuids[4], u"AdvancedPage"), EFI_NOT_FOUND},
      {"no variable and no image", HeaderOf(System), EFI_NOT_FOUND},
  };
  Rig rig;
  const auto& access = rig.Access();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CHAR16* progress = nullptr;
    CHAR16* results = nullptr;
    if (c.NoPool) rig.Fail("AllocatePool");
    EXPECT_EQ(access.ExtractConfig(&access, c.Text.c_str(), &progress, &results), c.Expected);
    // Progress is cleared here so that RouteConfig has to set it again by itself.
    EXPECT_EQ(std::exchange(progress, nullptr), c.Text.c_str());
    EXPECT_EQ(results, nullptr);
    // An armed failure is used up by the call that it hits, so it is armed again for the second
    // operation.
    if (c.NoPool) rig.Fail("AllocatePool");
    EXPECT_EQ(access.RouteConfig(&access, c.Text.c_str(), &progress), c.Expected);
    EXPECT_EQ(progress, c.Text.c_str());
  }
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

TEST(ConfigAccess, ConversionAndWriteFailuresKeepTheRoutingProtocolsProgress) {
  Rig rig;
  const auto& access = rig.Access();
  const CHAR16* progress = nullptr;
  CHAR16* results = nullptr;

  const std::u16string header = HeaderOf(MeSetup);
  // MeSetup has 18 bytes, so offset 18 is the first one past its end.
  const std::u16string request = header + Range(18, 1);
  EXPECT_EQ(access.ExtractConfig(&access, request.c_str(), &progress, &results), EFI_INVALID_PARAMETER);
  EXPECT_EQ(progress, &request[header.size()]);

  const std::u16string sound = header + Assignment(0, {1});
  const std::u16string halfSound = sound + Assignment(18, {1});
  EXPECT_EQ(access.RouteConfig(&access, halfSound.c_str(), &progress), EFI_INVALID_PARAMETER);
  EXPECT_EQ(progress, &halfSound[sound.size()]);

  // The conversion has consumed the whole text by now, so progress stands at the terminator
  // although the write fails.
  rig.Fail("SetVariable", EFI_ACCESS_DENIED);
  EXPECT_EQ(access.RouteConfig(&access, sound.c_str(), &progress), EFI_ACCESS_DENIED);
  EXPECT_EQ(progress, &sound[sound.size()]);
  // This also covers the route before it, whose first assignment was valid: a partly converted
  // text stores nothing.
  EXPECT_FALSE(rig.Exists(MeSetup));

  EXPECT_EQ(access.RouteConfig(&access, sound.c_str(), &progress), EFI_SUCCESS);
  EXPECT_EQ(progress, &sound[sound.size()]);
}

TEST(ConfigAccess, ReadsHeadersByPositionAlone) {
  Rig rig;
  rig.Stored(MeSetup) = Pattern(18);
  const std::u16string good = HeaderOf(MeSetup);
  std::u16string upperCase = good;
  std::ranges::transform(good, upperCase.begin(), [](CHAR16 c) { return static_cast<CHAR16>(std::toupper(c)); });
  // Three characters are too few for another character of the NAME, and they are ignored. The
  // result still repeats the header exactly as it was given.
  const std::u16string extraDigits = good.substr(0, good.find(u"&PATH")) + u"12z&PATH=00";

  const CHAR16* progress = nullptr;
  CHAR16* results = nullptr;
  for (const std::u16string& header : {upperCase, extraDigits}) {
    const std::u16string request = header + Range(3, 2);
    ASSERT_EQ(rig.Access().ExtractConfig(&rig.Access(), request.c_str(), &progress, &results), EFI_SUCCESS);
    EXPECT_EQ(results, header + Assignment(3, {104, 105}));
    // The caller owns the returned text.
    rig.Free(results);
  }

  // The keys are not ours to check: the driver finds even a store without an image, and the routing protocol refuses.
  rig.Stored(System);
  const std::u16string wrongKeys = Replaced(Replaced(HeaderOf(System), 0, u"guid:"), 38, u"?????") + Range(3, 2);
  rig.Calls.clear();
  EXPECT_EQ(rig.Access().ExtractConfig(&rig.Access(), wrongKeys.c_str(), &progress, &results), EFI_INVALID_PARAMETER);
  // The driver could return the same status by itself, so the count proves that the request got as
  // far as the routing protocol.
  EXPECT_EQ(rig.CountCalls("BlockToConfig"), 1U);
}

TEST(ConfigAccess, SavesEachStoreWholeAtItsOwnSize) {
  Rig rig;
  std::vector<const VarStore*> all{FormsetStores.begin(), FormsetStores.end()};
  // This store is not among those of the formset. It can be saved, but extracting it gives
  // nothing.
  const VarStore xtu{u"XtuNv7", "96FC61F6-E3BB-4F82-E096-C9C8A1BCD192"_guid, 0};
  all.push_back(&xtu);
  for (const VarStore* store : all) {
    // One size is shorter than the declared one or, for the store declared as 0, merely different;
    // the other is 86 bytes longer. A save must keep the size that it finds.
    for (const UINTN size : {UINTN{7}, UINTN{store->Size} + 86}) {
      SCOPED_TRACE(testing::Message() << store->Size << " " << size);
      const UINT32 attributes = store == &stores::Setup ? 3 : 7;  // The firmware refuses a save with any others.
      const Variable before{Pattern(size), attributes};
      Variable& variable = rig.Variables[KeyOf(store->Name, store->Guid)] = before;
      Variable expected = before;
      // In little-endian order this is the bytes 1 and 2, the same as the save below.
      Put(expected.Data, 2, UINT16{0x0201});

      EXPECT_EQ(rig.Save(*store, 2, {1, 2}), EFI_SUCCESS);
      // A save to IccString reports success but leaves the variable alone. Setup is not extracted
      // here, because reading it may refresh some of its bytes.
      EXPECT_EQ(variable, store == &IccString ? before : expected);
      if (store != &stores::Setup) {
        EXPECT_EQ(rig.Extract(*store, size), store == &xtu ? Blob{} : variable.Data);
      }
    }
  }
}

TEST(ConfigAccess, TheImageStandsInForAMissingVariableUntilTheFirstSave) {
  Rig rig;
  Blob image{0, 1, 1, 0, 20, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(rig.Extract(MeSetup), image);
  EXPECT_THAT(rig.Writes, testing::IsEmpty());

  EXPECT_EQ(rig.Save(MeSetup, 3, {1}), EFI_SUCCESS);
  image[3] = 1;
  EXPECT_EQ(rig.Stored(MeSetup), image);

  // The GUID chooses the image; the NAME chooses the variable and its attributes, or that nothing is stored.
  EXPECT_EQ(rig.Route(ConfigHdr(MeSetup.Guid, u"Setup") + Assignment(3, {1})), EFI_SUCCESS);
  // The block is the image of MeSetup, but the attributes are those that go with the name Setup.
  EXPECT_EQ(rig.Variables.at(KeyOf(u"Setup", MeSetup.Guid)), (Variable{image, 3}));
  EXPECT_EQ(rig.Route(ConfigHdr(MeSetup.Guid, u"mesetup") + Assignment(3, {1})), EFI_SUCCESS);
  EXPECT_EQ(rig.Route(ConfigHdr(MeSetup.Guid, u"") + Assignment(3, {1})), EFI_SUCCESS);
  // The two writes are those to MeSetup and Setup. The name in lower case and the empty name
  // succeed without storing anything.
  EXPECT_EQ(rig.Writes.size(), 2U);
}

TEST(ConfigAccess, AnUnreadableVariableIsShownAsItsImageButNeverSavedOver) {
  // The skip of 1 for AllocatePool spares the allocation for the NAME and hits the next one. Its
  // failure is reported as EFI_OUT_OF_RESOURCES, whatever status was armed.
  const struct {
    const char* Service;
    int Skip;
    EFI_STATUS Expected;
  } cases[] = {{"GetVariable", 0, EFI_DEVICE_ERROR},
               {"GetVariable", 1, EFI_DEVICE_ERROR},
               {"AllocatePool", 1, EFI_OUT_OF_RESOURCES}};
  Rig rig;
  const Blob image = rig.Extract(MeSetup);
  rig.Stored(MeSetup) = Pattern(18);
  rig.Stored(System) = Pattern(69);
  for (const auto& c : cases) {
    rig.Fail(c.Service, EFI_DEVICE_ERROR, c.Skip);
    EXPECT_EQ(rig.Extract(MeSetup), image);
    rig.Fail(c.Service, EFI_DEVICE_ERROR, c.Skip);
    EXPECT_EQ(rig.Save(MeSetup, 3, {1}), c.Expected);
    rig.Fail(c.Service, EFI_DEVICE_ERROR, c.Skip);
    // System has no image to fall back on, so its unreadable variable counts as not found.
    EXPECT_EQ(rig.Save(System, 3, {1}), EFI_NOT_FOUND);
  }
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

}  // namespace
}  // namespace fake
