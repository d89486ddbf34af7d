"""Works the setup browser of a virtual machine through a terminal, as an operator would."""
import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import sys
import termios
import time

import pyte

from emulator import machine

DOWN, ENTER, ESC, F9, F10 = "\033[B", "\r", "\033", "\033[20~", "\033[21~"
COLUMNS, ROWS = 130, 60
TIMEOUT_SECONDS = 120
QUIET_SECONDS = 0.15


class Operator:
    def __init__(self, command, folder):
        self.screen = pyte.Screen(COLUMNS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        self.output = b""
        self.keyboard, self.terminal = os.openpty()
        fcntl.ioctl(self.terminal, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.settings_before = termios.tcgetattr(self.terminal)
        self.process = subprocess.Popen(command, cwd=folder, stdin=self.terminal, stdout=self.terminal,
                                        env={"PATH": os.environ["PATH"]}, start_new_session=True)

    @classmethod
    def at_make_run(cls, folder, language="en-US"):
        return cls([sys.executable, "-B", "-m", "emulator.run", str(folder), language], machine.PROJECT)

    @classmethod
    def at_inspector(cls, folder):
        return cls(machine.prepare(folder, "Inspector", "en-US", COLUMNS, ROWS), folder)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        os.close(self.keyboard)
        os.close(self.terminal)

    def text(self):
        # A character that takes two columns leaves the second cell empty.
        return "\n".join("".join(self.screen.buffer[y][x].data for x in range(COLUMNS)) for y in range(ROWS))

    def wait_until(self, condition, what):
        """Returns once the machine has stopped drawing and `condition` holds."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            if select.select([self.keyboard], [], [], QUIET_SECONDS)[0]:
                data = os.read(self.keyboard, 65536)
                self.output += data
                self.stream.feed(data)
            elif condition():
                return
        raise AssertionError(f"Waited in vain for {what}. The screen:\n{self.text()}")

    def see(self, pattern):
        self.wait_until(lambda: re.search(pattern, self.text()), pattern)

    def see_no(self, pattern):
        self.wait_until(lambda: not re.search(pattern, self.text()), f"{pattern} to go")

    def see_page(self, title):
        self.see(rf"│ +{re.escape(title)} +│")

    def press(self, key):
        os.write(self.keyboard, key.encode())

    def highlight(self):
        """The row and the text that the cursor is on. An open list of options is in front of the page."""
        def is_lit(cell):
            return cell.bg == "cyan" if popup else cell.bg == "black"
        popup = "Complete Entry" in self.text()
        for y in range(4, ROWS - 6):
            cells = [self.screen.buffer[y][x] for x in range(COLUMNS - 1)]  # The browser never paints the last.
            if any(map(is_lit, cells)):
                return y, "".join(cell.data for cell in cells if not popup or is_lit(cell))
        return None

    def move_to(self, pattern):
        self.wait_until(self.highlight, "the cursor")
        for _ in range(ROWS):
            position = self.highlight()
            if re.search(pattern, position[1]):
                return
            self.press(DOWN)
            self.wait_until(lambda: self.highlight() not in (None, position), f"the cursor to move on to {pattern}")
        raise AssertionError(f"No row shows {pattern}. The screen:\n{self.text()}")

    def open(self, prompt, title=None):
        self.move_to("► " + re.escape(prompt))
        self.press(ENTER)
        self.see_page(title or prompt)

    def back_to(self, title):
        self.press(ESC)
        self.see_page(title)

    def choose(self, prompt, option):
        """The option has to come after the current one."""
        self.move_to(re.escape(prompt) + " +<")
        self.press(ENTER)
        self.see("Complete Entry")
        self.move_to(rf"^ *{re.escape(option)} *$")
        self.press(ENTER)
        self.see(rf"{re.escape(prompt)} +<{re.escape(option)}>")

    def confirm(self, key):
        self.press(key)
        self.see("Press 'Y' to confirm")
        self.press("y")
        self.see_no("Press 'Y' to confirm")

    def save(self):
        self.confirm(F10)
        self.see_no("Configuration changed")

    def leave(self):
        """From the first page. Returns when the machine has powered off or reset."""
        self.press(ESC)
        self.wait_until(lambda: self.process.poll() is not None, "the machine to stop")
        assert self.process.returncode == 0, self.text()

    def variables(self, moment):
        """What the inspector has printed "before" or "after" the browser ran."""
        self.wait_until(lambda: f"end of variables {moment}".encode() in self.output, "the variables")
        listing = self.output.decode(errors="replace").split("end of variables")[("before", "after").index(moment)]
        return {name: bytes.fromhex(data) for name, data in re.findall(r"variable (\w+) ([0-9A-F]+)", listing)}
