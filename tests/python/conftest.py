"""The module under test is the one the build made (on PYTHONPATH); the program it is held
against is HYDRO_PROGRAM, the same build's hydrodesign."""
import json
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def program():
    return os.environ["HYDRO_PROGRAM"]


@pytest.fixture(scope="session")
def calc(program):
    """Runs `hydrodesign calc NAME` on JSON Lines cases in a folder; gives the output text."""
    def run(name, lines, folder=None, fmt="json"):
        text = "".join(json.dumps(line) + "\n" for line in lines)
        done = subprocess.run([program, "calc", name, "--input=-", "--format=" + fmt],
                              input=text, capture_output=True, text=True, cwd=folder)
        assert done.returncode in (0, 4), done.stderr
        return done.stdout
    return run
