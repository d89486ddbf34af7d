"""The real driver in real firmware."""
import re
import tempfile
import termios
import unittest
from pathlib import Path

from emulator import run
from tests.vm.operator import ENTER, F9, Operator

ROOT = "Advanced Settings"


class BrowserTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, operator, title=ROOT):
        self.enterContext(operator).see_page(title)
        return operator

    def test_saved_settings_survive_a_restart(self):
        operator = self.start(Operator.at_make_run(self.folder))
        operator.see("To leave: Esc")
        operator.open("Board Configuration")
        operator.choose("SMBus to CompactPCI Serial", "Enabled")
        operator.save()
        operator.back_to(ROOT)
        operator.open("Network Configuration")
        operator.choose("Control 'Wake on LAN' for NC1", "Enabled")
        operator.save()
        operator.back_to(ROOT)
        operator.leave()
        self.assertEqual(termios.tcgetattr(operator.terminal), operator.settings_before)
        self.assertIn(run.LEAVE_SCREEN.encode(), operator.output)

        variables = self.start(Operator.at_inspector(self.folder)).variables("before")
        self.assertEqual(len(variables["Setup"]), 514)
        self.assertEqual(variables["Setup"][234:236], bytes([1, 2]))
        # This variable did not exist: it is its default image with the one change.
        self.assertEqual(variables["PchPolicyVar"][1293], 1)
        self.assertEqual(sum(map(bool, variables["PchPolicyVar"])), 368 + 1)

    def test_every_page_of_the_root_form_opens(self):
        pages = [
            ("ACPI Configuration", None, "Critical Trip Point +<103 C>"),
            ("Board Configuration", None, "Select mode after G3 +<S0 Unconditional>"),
            ("Graphics Configuration", None, "Primary Display Selection +<Intel GD>"),
            ("Memory Configuration", None, "MRC FastBoot +<Enabled>"),
            ("Miscellaneous Options", None, r"Select Number of Slots on Bus +\[9\]"),
            ("Network Configuration", None, "Select alternate Device ID for NC4 +<Default>"),
            ("PCI Configuration", None, "SA PCI Express Configuration"),
            ("Processor Configuration", None, "Hyperthreading Technology +<Enabled>"),
            ("SATA Configuration", None, r"Port 3 +EXAMPLE DISK 5 - 500\.1 GB(?s:.*)Port 5 +EXAMPLE DVD-RW - ATAPI"),
            ("Silicon Information", None,
             r"(?s:Haswell.*306C3.*C0 Stepping.*2\.40GHz.*L1 Cache +32 KB 8-Way.*L2 Cache +4096 KB 16-Way)"),
            ("Smart Battery Configuration", None, "ACPI Virtual Battery +<Auto>"),
            ("South Bridge Configuration", None, "SB Azalia Config"),
            ("Super-IO Configuration", "Super-IO SMSC SCH3114 Configuration", "Serial Port D +<Enabled>"),
            ("USB Configuration (Intel)", "Intel USB Configuration", "Port 14 --> EXP_2 +<Enabled>"),
        ]
        operator = self.start(Operator.at_make_run(self.folder))
        operator.see("► ME Configuration")  # Offered only because the callback has answered.
        operator.move_to("► SMBIOS Event Log")
        operator.press(ENTER)
        operator.see("belongs to another driver")
        operator.press(ENTER)
        operator.see_page(ROOT)

        for prompt, title, contents in pages:
            operator.open(prompt, title)
            # Two pages hold built-in values that are none of their options, and the browser says so for each.
            while True:
                operator.see(f"value mismatch|{contents}")
                if "value mismatch" not in (screen := operator.text()):
                    break
                self.assertIn(prompt, ("Memory Configuration", "South Bridge Configuration"))
                operator.press(ENTER)
                operator.wait_until(lambda: operator.text() != screen, "the message to close")
            operator.back_to(ROOT)

    def test_dependent_items_follow_their_switch_and_defaults_are_stored(self):
        operator = self.start(Operator.at_inspector(self.folder))
        operator.open("SATA Configuration")
        operator.see_no("RAID Alternate Device ID")
        operator.choose("Interface Mode", "RAID")
        operator.see("RAID Alternate Device ID")
        operator.save()

        operator.confirm(F9)
        operator.see("Interface Mode +<AHCI>")
        operator.see_no("RAID Alternate Device ID")
        operator.save()
        operator.back_to(ROOT)
        operator.leave()

        variables = operator.variables("after")
        self.assertEqual(variables["Setup"][18], 1)
        # Here the forms' defaults differ from the default images, so these can only have come from F9.
        self.assertEqual(variables["SaPpiSetupVar"][100:102], bytes([0, 0]))
        self.assertEqual(variables["AcpiProtocolSetupVar"][4:6], bytes([95, 95]))
        self.assertEqual(variables["AcpiProtocolSetupVar"][3], 1)

    def test_primary_display_reaches_conout_and_the_hooked_machine_still_resets(self):
        operator = self.start(Operator.at_inspector(self.folder))
        consoles = operator.variables("before")["ConOut"]
        operator.open("Graphics Configuration")
        operator.choose("Primary Display Selection", "Fat-Pipe 2")
        operator.save()
        operator.back_to(ROOT)
        operator.open("Graphics Configuration")  # This browser retrieves a value only as it opens the page.
        operator.back_to(ROOT)
        operator.leave()  # The inspector exits boot services, overwrites the driver and asks for a reset.
        self.assertIn(b"reset is hooked", operator.output)

        root, next_instance, end = "02010c00d041030a00000000", "7f010400", "7fff0400"
        fat_pipe_2 = root + "010106000101" + "010106000000" + "0203080006010180"
        igd = root + "010106000002" + "0203080060010180"
        self.assertEqual(operator.variables("after")["ConOut"].hex(),
                         consoles[:-4].hex() + next_instance + fat_pipe_2 + next_instance + igd + end)

    def test_translations_fall_back_to_english(self):
        for language, title, processor in [("fr-FR", "Paramètres avancés", "Configuration du processeur"),
                                           ("ja-JP", "詳細設定", "プロセッサー設定")]:
            with self.subTest(language), Operator.at_make_run(self.folder, language) as operator:
                operator.see_page(title)
                operator.move_to(f"► {processor}")
                operator.see("► Board Configuration")
                self.assertIsNone(re.search("► !", operator.text()))
