"""Prints the measured budgets. Usage: make bench"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from emulator import machine

COUNT_INSTRUCTIONS = ["-icount", "shift=0,sleep=off", "-smp", "1,cores=1,threads=1"]


def measure_in_machine():
    with tempfile.TemporaryDirectory() as folder:
        command = machine.prepare(Path(folder), "Benchmark", "en-US", 80, 25) + COUNT_INSTRUCTIONS
        # Should a step fail, the application waits for a key before it powers off.
        output = subprocess.run(command, cwd=folder, input=b" " * 4096, capture_output=True, timeout=1800, check=True)
    text = output.stdout.decode(errors="replace")
    if failure := re.search(r"Cannot .*", text):
        sys.exit(failure[0])
    return {name: int(value) for name, value in re.findall(r"figure (\w+) (\d+)", text)}


def largest_stack_frame():
    (usage,) = (machine.BUILD / "firmware").glob("AdvancedSetup.*.su")
    return max(int(line.split("\t")[-2]) for line in usage.read_text().splitlines())


def main():
    print("Counting instructions in the virtual machine; this takes about half a minute.")
    figures = measure_in_machine()
    image_size = machine.DRIVER.stat().st_size

    def size(name, measured, budget):
        print(f"{name:42}{measured:>9,} bytes   at most {budget:,}")

    def ratio(name, key, budget):
        driver, direct = figures[key], figures[key + "_direct"]
        print(f"{name:42}{driver / direct:9.3f} times   at most {budget:.2f}   ({driver:,} / {direct:,} instructions)")

    print(f"{'Image':42}{image_size:>9,} bytes")
    size("Image other than the HII packages", image_size - figures["packages"], 32 * 1024)
    size("Form package", figures["form_package"], 169_762)
    ratio("Start-up, over the direct calls", "start_up", 1.10)
    ratio("ExtractConfig, over the direct calls", "extract", 1.05)
    size("Pool held once started", figures["pool_held"], 48)
    size("Largest stack frame", largest_stack_frame(), 2048)


if __name__ == "__main__":
    main()
