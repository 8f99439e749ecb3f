"""Makes the files of the data folder, skipping those whose recipe has not changed."""

import hashlib
import json
import os
import subprocess
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class AssetError(Exception):
    """A source is at fault, or a program that converts it failed."""


@dataclass
class Job:
    output: str  # relative to the data folder
    recipe: bytes  # everything that the output depends on
    make: Callable[[Path], None]


def write_job(output, content):
    return Job(output, content, lambda path: path.write_bytes(content))


def call(command, stdin=None, report=False):
    """Runs a converter and returns its output, or with `report` its standard error."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stderr if report else result.stdout


def run(jobs, data, workers=None):
    """Brings `data` up to date and returns how many files that took."""
    for output, count in Counter(job.output for job in jobs).items():
        if count > 1:
            raise AssetError(f"{output} has {count} sources")

    ledger = data.with_name(data.name + ".ledger")
    made = json.loads(ledger.read_text()) if ledger.exists() else {}
    wanted = {job.output: hashlib.sha256(job.recipe).hexdigest() for job in jobs}
    for output in made.keys() - wanted.keys():
        (data / output).unlink(missing_ok=True)
        del made[output]

    def make(job):
        path = data / job.output
        path.parent.mkdir(parents=True, exist_ok=True)
        made.pop(job.output, None)
        try:
            job.make(path)
        except AssetError as error:
            raise AssetError(f"{job.output}: {error}") from None
        made[job.output] = wanted[job.output]

    stale = [
        job
        for job in jobs
        if made.get(job.output) != wanted[job.output] or not (data / job.output).exists()
    ]
    data.mkdir(parents=True, exist_ok=True)
    try:
        with ThreadPoolExecutor(workers or os.cpu_count()) as pool:
            list(pool.map(make, stale))
    finally:
        ledger.write_text(json.dumps(made))
    return len(stale)
