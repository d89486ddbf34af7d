#include "core/callback.h"

#include "core/capabilities.h"
#include "core/clock_action.h"
#include "core/flex_ratio.h"
#include "core/primary_display.h"
#include "core/reset_hook.h"
#include "core/txt_settings.h"
#include "core/variant_defaults.h"
#include "forms/question_ids.h"

namespace {

/// The browser is about to show the question.
EFI_STATUS Retrieve(EFI_QUESTION_ID questionId, EFI_IFR_TYPE_VALUE& value) {
  // clang-format off
  switch (questionId) {
    case MeConfigVisibleQuestion: value.u8 = 1;                          break;
    case AmtAvailableQuestion:    value.u8 = IsAmtAvailable();           break;
    case VtdCapableQuestion:      value.u8 = IsVtdCapable();             break;
    case GopTestAbsentQuestion:   value.u8 = !IsGopTestPresent();        break;
    case CtdpLevelsQuestion:      value.u8 = HasCtdpLevels();            break;
    case CpuSignatureQuestion:    value.u32 = GetCpuSignature();         break;
    case ThreadsPerCoreQuestion:  value.u8 = CountAndStoreThreads();     break;
    case CoreCountQuestion:       value.u8 = CountCores();               break;
    case VtEnableQuestion:        RememberVirtualization(value.u8);      break;
    case TxtEnableQuestion:       FollowVirtualization(value.u8);        break;
    case TxtCapableQuestion:      AnswerTxtCapableOnce(value.u8);        break;
    case PrimaryDisplayQuestion:  ApplyPrimaryDisplaySelection(value);   break;
    case FlexRatioQuestion:       return ClampFlexRatio(value.u8);
    default:                      break;
  }
  // clang-format on
  return EFI_SUCCESS;
}

/// The user has chosen a new value.
EFI_STATUS Change(EFI_QUESTION_ID questionId, const EFI_IFR_TYPE_VALUE& value) {
  switch (questionId) {
    case TxtEnableQuestion:
      if (const EFI_STATUS status = MirrorTxtEnable(value.u8 != 0); IsError(status)) return status;
      [[fallthrough]];
    case DvmtPreAllocatedQuestion:
    case ApertureSizeQuestion:
    case MaxToludQuestion:
    case PrimaryDisplayQuestion:
    case SpareResetQuestion:
    case DimmProfileQuestion:
    case DimmProfileXmp2Question:
    case LockTdpQuestion:
      ArmResetSystemHook();
      break;
    case ApplyClock2Question:
    case ApplyClock3Question:
      ApplySettingsImmediately();
      break;
    default:
      break;
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS Callback(const EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, EFI_BROWSER_ACTION action,
                    EFI_QUESTION_ID questionId, UINT8 /*type*/, EFI_IFR_TYPE_VALUE* value,
                    EFI_BROWSER_ACTION_REQUEST* /*actionRequest*/) {
  switch (action) {
    case EFI_BROWSER_ACTION_RETRIEVE:
      return Retrieve(questionId, *value);
    case EFI_BROWSER_ACTION_CHANGING:
      return Change(questionId, *value);
    case EFI_BROWSER_ACTION_DEFAULT_STANDARD:
      return GetVariantDefault(questionId, value->u8);
    default:
      return EFI_UNSUPPORTED;
  }
}
