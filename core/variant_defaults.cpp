#include "core/variant_defaults.h"

#include "core/store_block.h"
#include "forms/fields.h"
#include "forms/question_ids.h"

namespace {

struct Variant {
  UINT32 BoardVariantId;
  bool NeedsThisBoardId;
};

constexpr Variant SlowStartVariant{0x5AB63D4A, false};
constexpr Variant BatteryTolerantVariant{0x2B39DF51, true};
constexpr Variant FixedSpeedVariant{0x1BF56B13, true};

struct VariantDefault {
  Variant On;
  EFI_QUESTION_ID QuestionId;
  UINT8 Value;
};

constexpr VariantDefault VariantDefaults[] = {
    {SlowStartVariant, DelayAfterResetQuestion, 5},           // "4 s"
    {SlowStartVariant, AcpiResetModeQuestion, 1},             // "Full Reset"
    {SlowStartVariant, SaPcie1MaxSpeedQuestion, 1},           // "Gen1"
    {SlowStartVariant, SaPcie2MaxSpeedQuestion, 1},           // "Gen1"
    {BatteryTolerantVariant, IgnoreBatteryErrorQuestion, 1},  // "Enabled"
    {FixedSpeedVariant, PldStatus0CleanupQuestion, 0},        // "Disabled", as are the rest
    {FixedSpeedVariant, PldStatus1CleanupQuestion, 0},
    {FixedSpeedVariant, RootPort1EnableQuestion, 0},
    {FixedSpeedVariant, SpeedStepQuestion, 0},
    {FixedSpeedVariant, CStatesQuestion, 0},
};

bool IsVariant(Bytes setup, const Variant& variant) {
  return fields::BoardVariantId.Read(setup) == variant.BoardVariantId &&
         (!variant.NeedsThisBoardId || fields::BoardId.Read(setup) == ThisBoardId);
}

}  // namespace

EFI_STATUS GetVariantDefault(EFI_QUESTION_ID questionId, UINT8& value) {
  const StoredSetup setup;
  for (const VariantDefault& row : VariantDefaults) {
    if (row.QuestionId != questionId || !IsVariant(setup.Block(), row.On)) continue;
    value = row.Value;
    return EFI_SUCCESS;
  }
  return EFI_UNSUPPORTED;
}
