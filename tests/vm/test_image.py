"""What firmware expects of the driver's file."""
import struct
import unittest

from emulator import machine

IMPORT_TABLE, RELOCATION_TABLE = 1, 5
EXECUTABLE, WRITABLE = 0x20000000, 0x80000000


class ImageTest(unittest.TestCase):
    def test_is_a_relocatable_boot_service_driver_that_stands_alone(self):
        image = machine.DRIVER.read_bytes()
        (pe,) = struct.unpack_from("<I", image, 0x3C)
        signature, cpu, sections, timestamp, optional_size = struct.unpack_from("<4sHHI8xH", image, pe)
        optional = pe + 24
        magic, subsystem = struct.unpack_from("<H66xH", image, optional)
        self.assertEqual((signature, cpu, magic, subsystem, timestamp), (b"PE\0\0", 0x8664, 0x20B, 11, 0))

        table_sizes = [size for _, size in struct.iter_unpack("<II", image[optional + 112:optional + optional_size])]
        self.assertEqual(table_sizes[IMPORT_TABLE], 0)
        self.assertGreater(table_sizes[RELOCATION_TABLE], 0)

        for name, flags in struct.iter_unpack("<8s28xI", image[optional + optional_size:][:40 * sections]):
            self.assertFalse(flags & EXECUTABLE and flags & WRITABLE, name)
