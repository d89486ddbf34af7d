"""The virtual machine that the driver runs in: its hardware, its flash and its boot volume."""
import shutil
import struct
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent
BUILD = PROJECT / "build"
DRIVER = BUILD / "AdvancedSetup.efi"
FIRMWARE = Path("/usr/share/OVMF/OVMF_CODE_4M.fd")
EMPTY_VARIABLES = Path("/usr/share/OVMF/OVMF_VARS_4M.fd")

LANGUAGES = ("en-US", "fr-FR", "ja-JP", "ko-KR", "zh-CHT", "zh-CHS")

HARDWARE = [
    "-machine", "q35", "-m", "256", "-nodefaults", "-display", "none", "-no-reboot",
    "-boot", "menu=on,splash-time=0",
    # check=off: software emulation lacks a few of this model's features and would list them on every start.
    "-cpu", "Haswell-noTSX,stepping=3,check=off,model-id=Intel(R) Core(TM) i7-4700EQ CPU @ 2.40GHz",
    "-smp", "4,cores=2,threads=2",
    "-blockdev", "driver=null-co,node-name=disk,size=500107862016,read-zeroes=on",
    "-device", "ide-hd,bus=ide.2,drive=disk,model=EXAMPLE DISK 5",
    "-device", "ide-cd,bus=ide.4,model=EXAMPLE DVD-RW",
]


def prepare(folder, application, language, columns, rows):
    """Sets up a machine in `folder` and returns the command that starts it there, with its console on stdio.

    The variables stay in the folder from one start to the next.
    """
    volume = folder / "volume"
    (volume / "EFI/BOOT").mkdir(parents=True, exist_ok=True)
    shutil.copyfile(BUILD / f"{application}.efi", volume / "EFI/BOOT/BOOTX64.EFI")
    shutil.copyfile(DRIVER, volume / DRIVER.name)
    # BoardOptions in board.cpp
    (volume / "options.bin").write_bytes(struct.pack("<HH8s", columns, rows, language.encode()))
    if not (folder / "variables.fd").exists():
        shutil.copyfile(EMPTY_VARIABLES, folder / "variables.fd")

    return [
        "qemu-system-x86_64", *HARDWARE, "-serial", "stdio",
        "-drive", f"if=pflash,format=raw,readonly=on,file={FIRMWARE}",
        "-drive", "if=pflash,format=raw,file=variables.fd",
        "-drive", "if=none,id=volume,format=raw,readonly=on,file=fat:volume",
        "-device", "virtio-blk-pci,drive=volume,bootindex=0",
    ]
