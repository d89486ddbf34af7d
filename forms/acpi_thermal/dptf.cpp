// The Dynamic Platform and Thermal Framework: the devices that take part, their trip points and the policies.
#include "forms/acpi_thermal/acpi_thermal.h"
#include "forms/acpi_thermal/trip_points.h"
#include "forms/processor/processor.h"

namespace forms {
namespace {

const Question Dptf =
    Switch({280, "DPTF"},
           {282, "Let the Dynamic Platform and Thermal Framework driver manage temperatures and power across the "
                 "devices below."},
           AcpiProtocolSetupVar.Byte(0)).Default(0);

Rows IfDptf(const Rows& rows) { return SuppressIf(Dptf == 0, rows); }

struct TripPoint {
  const Options& Temperatures;
  UINT32 Default;
};

/// A device with a temperature. Its five trip points follow its enable byte in the store.
struct Participant {
  Question Enable;
  TripPoint Active{TripPoints, 63};
  TripPoint Passive{TripPoints, 71};
  TripPoint Critical{TripPoints, 103};
  TripPoint Sleep{TripPointsWith100, 100};
  TripPoint Hot{TripPoints, 95};
};

Rows ParticipantRows(const Participant& device) {
  const Record record{AcpiProtocolSetupVar, device.Enable.Field.value().Offset};
  const auto choose = [&](const Label& label, UINTN offset, const TripPoint& point) {
    return OneOf(label, record.Byte(offset), point.Temperatures).Default(point.Default);
  };
  return {
      IfDptf(device.Enable),
      SuppressIf(device.Enable == 0 || Dptf == 0, {
          choose({{340, " Active Trip Point"},
                  {341, "Select the temperature at which a fan starts to cool this device."}},
                 1, device.Active),
          choose({{342, " Passive Trip Point"},
                  {343, "Select the temperature at which this device is slowed down to cool it."}},
                 2, device.Passive),
          choose({{334, " Critical Trip Point"},
                  {335, "Select the temperature of this device at which the system shuts down."}},
                 3, device.Critical),
          choose({{336, " CS/S3 Trip Point"},
                  {337, "Select the temperature of this device at which the system enters Connected Standby or "
                        "sleep."}},
                 4, device.Sleep),
          choose({{338, " Hot Trip Point"},
                  {339, "Select the temperature of this device at which the system hibernates."}},
                 5, device.Hot),
      }),
  };
}

Rows Section(const Rows& rows) { return {Line(NoText, NoText), AdminOnly(rows)}; }

Rows Section(const Participant& device) { return Section(ParticipantRows(device)); }

Rows ProcessorSections() {
  const Options offLining{{0, "Disabled"}, {1, "SMT Off lining"}, {2, "Core Off lining"}};
  const Text limitHelp{353, "."};
  const Question processor =
      OneOf({283, "Processor Thermal Device"},
            {286, "Select the device through which DPTF watches and limits the processor."},
            AcpiProtocolSetupVar.Byte(3),
            {{0, "Disabled"}, {1, "SA Thermal Device"}, {2, "CPU Thermal Device"}}).Default(1);
  const Question lowPowerMode =
      Switch({289, " Low Power Mode"},
             {290, "Let DPTF trade performance for lower power use."},
             AcpiProtocolSetupVar.Byte(21)).Default(1);
  return {
      Section(Participant{
          .Enable = processor,
          .Active = {TripPointsWith100, 95},
          .Passive = {TripPointsWith100, 95},
          .Critical = {TripPointsWith100, 103},
          .Hot = {TripPointsWith100, 95},
      }),
      Section({
          SuppressIf(processor == 0 || Dptf == 0, {
              Switch({297, " CLPO Enable"},
                     {298, "Let DPTF take logical processors off line to reduce power and heat."},
                     AcpiProtocolSetupVar.Byte(15)).Default(1),
              Numeric({299, " CLPO Start PState"},
                      {300, "Instructs the policy when to initiate Active Core control if enable.\r\n Note: 16=LFM"},
                      AcpiProtocolSetupVar.Byte(16), {0, 16, 1}).Default(16),
              Numeric({301, " CLPO Step Size"},
                      {302, "The share of the logical processors, in percent, that is taken off line in each step."},
                      AcpiProtocolSetupVar.Byte(17), {0, 100, 1}).Default(50),
              OneOf({303, " CLPO Power Control"},
                    {304, "Select whether threads or whole cores are taken off line to limit power."},
                    AcpiProtocolSetupVar.Byte(18), offLining).Default(1),
              OneOf({305, " CLPO Performance Control"},
                    {306, "Select whether threads or whole cores are taken off line to limit performance."},
                    AcpiProtocolSetupVar.Byte(19), offLining).Default(2),
          }),
          IfDptf(lowPowerMode),
          SuppressIf(Dptf == 0 || lowPowerMode == 0, {
              OneOf({291, " Current Low Power Mode"},
                    {296, "Select whether low power mode is off, on, or chosen by the running application or the "
                          "operating system."},
                    AcpiProtocolSetupVar.Byte(22),
                    {{0, "Disable LPM"}, {1, "Enable LPM"}, {2, "Application Specific LPM"},
                     {3, "Use the LPM settings as requested by the OS"}}).Default(0),
          }),
      }),
      Section(IfDptf({
          OneOf({344, " PPCC Step Size"},
                {345, "."},
                AcpiProtocolSetupVar.Dword(23),
                {{500, "500mw"}, {1000, "1000mw"}, {1500, "1500mw"}, {2000, "2000mw"}}).Default(500),
          Numeric({350, " PPCC Power Limit 0"}, limitHelp, AcpiProtocolSetupVar.Word(27), {0, 30000, 125}).Default(125),
          Numeric({351, " PPCC Power Limit 1"}, limitHelp, AcpiProtocolSetupVar.Word(29), {0, 30000, 125}).Default(125),
          Numeric({352, " PPCC Power Limit 2"}, limitHelp, AcpiProtocolSetupVar.Word(31), {0, 30000, 125}).Default(125),
      })),
  };
}

Rows OtherDeviceSections() {
  const Question pch =
      Switch({287, "PCH Thermal Device"},
             {288, "Let DPTF watch the temperature of the PCH and throttle it."},
             AcpiProtocolSetupVar.Byte(9)).Default(1);
  const Question memory =
      Switch({354, "Memory Device"},
             {355, "Let DPTF watch the temperature of the memory and throttle it."},
             AcpiProtocolSetupVar.Byte(39)).Default(1);
  const Question ambient =
      Switch({360, "Ambient Device"},
             {361, "Let DPTF watch the temperature of the surrounding air."},
             AcpiProtocolSetupVar.Byte(47)).Default(1);
  const Question skin =
      Switch({362, "Skin Device"},
             {363, "Let DPTF watch the surface temperature of the enclosure."},
             AcpiProtocolSetupVar.Byte(53)).Default(1);
  const Question exhaustFan =
      Switch({364, "Exhaust Fan Device"},
             {365, "Let DPTF watch the temperature of the air that leaves the enclosure."},
             AcpiProtocolSetupVar.Byte(59)).Default(1);
  const Question voltageRegulator =
      Switch({366, "VR Device"},
             {367, "Let DPTF watch the temperature of the voltage regulator."},
             AcpiProtocolSetupVar.Byte(65)).Default(1);
  return {
      Section(Participant{.Enable = pch, .Active = {TripPoints, 95}, .Passive = {TripPointsWith100, 95}}),
      Section(Participant{.Enable = memory, .Sleep = {TripPointsWith100, 55}}),
      Section(IfDptf({
          Switch({356, "FAN1 Device"},
                 {357, "Let DPTF set the speed of the first fan."},
                 AcpiProtocolSetupVar.Byte(45)).Default(1),
          Switch({358, "FAN2 Device"},
                 {359, "Let DPTF set the speed of the second fan."},
                 AcpiProtocolSetupVar.Byte(46)).Default(1),
      })),
      Section(Participant{ambient}),
      Section(Participant{skin}),
      Section(Participant{exhaustFan}),
      Section(Participant{voltageRegulator}),
      Section(IfDptf({
          Switch({368, "Display participant"},
                 {369, "Let DPTF dim the display to reduce heat."},
                 AcpiProtocolSetupVar.Byte(71)).Default(1),
          Switch({372, "Wifi participant"},
                 {373, "Let DPTF throttle the wireless LAN adapter to reduce heat."},
                 AcpiProtocolSetupVar.Byte(72)).Default(1),
          Switch({374, "WWAN participant"},
                 {375, "Let DPTF throttle the mobile broadband adapter to reduce heat."},
                 AcpiProtocolSetupVar.Byte(73)).Default(1),
          Switch({376, "WGig participant"},
                 {377, "Let DPTF throttle the WiGig adapter to reduce heat."},
                 AcpiProtocolSetupVar.Byte(74)).Default(1),
          Switch({370, "Charger participant"},
                 {371, "Let DPTF charge the battery more slowly to reduce heat."},
                 AcpiProtocolSetupVar.Byte(75)).Default(1),
          Switch({378, "Power participant"},
                 {379, "Let DPTF watch the power that the whole system draws."},
                 AcpiProtocolSetupVar.Byte(76)).Default(1),
          Switch({380, "Storage participant"},
                 {381, "Let DPTF throttle the drives to reduce heat."},
                 AcpiProtocolSetupVar.Byte(77)).Default(1),
      })),
  };
}

Rows PolicySection() {
  const Question passivePolicy =
      OneOf({384, "DPPM Passive Policy"},
            {385, "Select the method by which DPTF slows devices down when they reach their passive trip points."},
            AcpiProtocolSetupVar.Byte(79),
            {{0, "Disabled"}, {1, "Passive Policy 1.0"}, {2, "Passive Policy 2.0"}}).Default(1);
  return Section({
      IfDptf({
          Switch({382, "DPPM Active Policy"},
                 {383, "Let DPTF run the fans when a device reaches its active trip point."},
                 AcpiProtocolSetupVar.Byte(78)).Default(1),
          passivePolicy,
      }),
      SuppressIf(Dptf == 0 || passivePolicy == 0, {
          OneOf({388, " Trt Revision"},
                {389, "Select whether the thermal relationship table ranks devices by their influence on each other "
                      "or by priority."},
                AcpiProtocolSetupVar.Byte(82), {{0, "Traditional"}, {1, "Priority"}}).Default(1),
      }),
      IfDptf({
          Switch({392, "DPPM Critical Policy"},
                 {393, "Let DPTF hibernate or shut down the system when a device reaches its hot or critical trip "
                       "point."},
                 AcpiProtocolSetupVar.Byte(80)).Default(1),
          Switch({394, "DPPM Cooling Mode Policy"},
                 {395, "Let DPTF follow the operating system's preference for active or passive cooling."},
                 AcpiProtocolSetupVar.Byte(81)).Default(1),
          Switch({396, "Platform Noise Mitigation"},
                 {397, "Turn the noise mitigation of DPTF on or off."},
                 AcpiProtocolSetupVar.Byte(83)).Default(1),
      }),
  });
}

}  // namespace

Form DptfForm() {
  return {DptfPage, {
      AdminOnly({
          Dptf,
          SuppressIf(Dptf == 0 || CtdpCapableCarrier == 0, {
              Switch({309, "DPTF CTDP"},
                     {333, "Let DPTF switch the processor between its configurable TDP levels."},
                     AcpiProtocolSetupVar.Byte(20)).Default(1),
          }),
      }),
      ProcessorSections(),
      OtherDeviceSections(),
      PolicySection(),
  }};
}

}  // namespace forms
