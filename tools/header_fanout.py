#!/usr/bin/env python3
"""How many of a Ninja build's objects include each given header, from the dependencies the
compiler recorded (`ninja -t deps`): what a change to that header rebuilds.

    tools/header_fanout.py build engine/engine.h engine/base/math.h
    tools/header_fanout.py build engine/engine.h --at-most 1/3 --list

With --at-most, exits 1 when a header is in a larger share of the objects than that, and names
the files that include it, so that the one which should reach a narrower header stands out.
"""
import argparse
import collections
import fractions
import os
import subprocess
import sys


def object_dependencies(build):
    """{object: [absolute paths of its dependencies]} of every object Ninja recorded."""
    text = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    objects, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            current = line.split(":", 1)[0]
            objects[current] = []
        elif current is not None:
            objects[current].append(os.path.normpath(os.path.join(build, line.strip())))
    return objects


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the Ninja build folder")
    parser.add_argument("headers", nargs="+", help="headers, relative to the source folder")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--at-most", type=fractions.Fraction, help="largest share of the objects a header may be in (1/3)")
    parser.add_argument("--list", action="store_true", help="name the sources that include each header")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    objects = object_dependencies(build)
    if not objects:
        sys.exit(f"{args.build}: no recorded dependencies (build it with Ninja first)")
    over = False
    for header in args.headers:
        path = os.path.normpath(os.path.join(args.source, header))
        if not os.path.isfile(path):
            sys.exit(f"{header}: no such header in {args.source}")
        including = sorted(deps[0] for deps in objects.values() if path in deps[1:])
        share = fractions.Fraction(len(including), len(objects))
        too_many = args.at_most is not None and share > args.at_most
        over = over or too_many
        verdict = f" (more than {float(args.at_most):.0%})" if too_many else ""
        print(f"{header}: in {len(including)} of {len(objects)} objects, {float(share):.0%}{verdict}")
        if args.list or too_many:
            folders = collections.Counter(os.path.relpath(s, args.source).split(os.sep)[0] for s in including)
            print("  by folder: " + ", ".join(f"{name} {count}" for name, count in folders.most_common()))
            for source in including:
                print("  " + os.path.relpath(source, args.source))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
