"""Shows the Advanced page in this terminal. Usage: python3 -m emulator.run FOLDER LANGUAGE"""
import shutil
import subprocess
import sys
import termios
from pathlib import Path

from emulator import machine

MIN_COLUMNS, MIN_ROWS = 80, 24

# The alternate screen keeps the user's scroll-back. Without line wrap, writing the last column never scrolls.
ENTER_SCREEN = "\033[?1049h\033[?7l\033[2J\033[H"
LEAVE_SCREEN = "\033[0m\033[?7h\033[?25h\033[?1049l"


def main(folder, language):
    if language not in machine.LANGUAGES:
        sys.exit(f"SETUP_LANG must be one of {', '.join(machine.LANGUAGES)}.")
    columns, rows = shutil.get_terminal_size()
    if not sys.stdin.isatty() or columns < MIN_COLUMNS or rows < MIN_ROWS:
        sys.exit(f"The setup browser needs a terminal of at least {MIN_COLUMNS} columns and {MIN_ROWS} rows.")

    command = machine.prepare(folder, "Board", language, columns, rows)
    settings = termios.tcgetattr(sys.stdin)
    print(f"{ENTER_SCREEN}Starting the virtual machine. To leave: Esc on the first page, or Ctrl-C.", flush=True)
    try:
        result = subprocess.run(command, cwd=folder, stderr=subprocess.PIPE, text=True)
    except KeyboardInterrupt:
        result = None
    finally:
        termios.tcsetattr(sys.stdin, termios.TCSAFLUSH, settings)
        print(LEAVE_SCREEN, end="", flush=True)

    if result and result.returncode != 0:
        sys.exit(result.stderr.strip() or "The virtual machine stopped unexpectedly.")
    print("Saved settings are kept for the next run; `make clear-settings` removes them.")


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2])
