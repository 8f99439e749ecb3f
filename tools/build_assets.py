#!/usr/bin/env python3
"""Builds the game's data folder from the sources under assets/."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from asset_build import copies, sounds, sprites  # noqa: E402
from asset_build.jobs import AssetError, run  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of sources")
    parser.add_argument("data", type=Path, help="the data folder to bring up to date")
    parser.add_argument("--jobs", type=int, help="how many files to make at once")
    args = parser.parse_args()
    try:
        jobs = [job for kind in (sounds, sprites, copies) for job in kind.jobs(args.assets)]
        made = run(jobs, args.data, args.jobs)
    except AssetError as error:
        sys.exit(f"assets: {error}")
    if made:
        print(f"assets: made {made} of {len(jobs)} files")


if __name__ == "__main__":
    main()
