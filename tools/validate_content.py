#!/usr/bin/env python3
"""Validates content files against the generated schema (docs/scene.schema.json).

    validate_content.py SCHEMA [--skip DIR]... [--test-types NAME,...] ROOT...

Every scenes/*.scene.json, prefabs/*.prefab.json and game.json under each ROOT is checked
against its part of the schema, every NAME.sprite.json under a Resources folder as a picture's
pivot file, and every other .json file under a Resources folder as a data asset. The whole tree
of each ROOT is walked, so a folder added later is checked without being named anywhere.

Files whose names start with "bad_" or "broken" are the loader's deliberately broken fixtures
and are skipped, as is everything under a --skip folder. --test-types names component and data
asset types that only the unit tests register: their entries are accepted with any fields, and the rest of their
files is checked as usual. Prints one line per problem and exits 1 when there was any, and also
when a ROOT is missing or holds no content file at all (a wrong path must not pass as clean).
"""
import argparse
import json
import pathlib
import sys

import jsonschema

KINDS = ("gameFile", "sceneFile", "prefabFile", "spriteFile", "dataAssetFile")


def kind_of(path):
    if path.name == "game.json":
        return "gameFile"
    if path.name.endswith(".scene.json"):
        return "sceneFile"
    if path.name.endswith(".prefab.json"):
        return "prefabFile"
    if "Resources" in path.parts:
        return "spriteFile" if path.name.endswith(".sprite.json") else "dataAssetFile"
    return None


def accept_test_types(schema, names):
    """Adds component and data asset types the schema cannot know (the unit tests' own), with
    free-form fields."""
    defs = schema["$defs"]
    defs["componentTypeName"]["enum"].extend(names)
    defs["component"]["properties"]["type"]["enum"].extend(names)
    for name in names:
        defs["dataAssetFile"]["oneOf"].append({"type": "object", "properties": {"type": {"const": name}},
                                               "required": ["type"]})


def validators_for(schema):
    validators = {}
    for kind in KINDS:
        part = dict(schema)
        part.pop("anyOf")
        part["$ref"] = "#/$defs/" + kind
        validators[kind] = jsonschema.Draft202012Validator(part)
    return validators


def check_root(root, skipped, validators):
    """Returns (files checked, problems found) for one root, printing each problem."""
    checked = problems = 0
    for path in sorted(root.rglob("*.json")):
        kind = kind_of(path.relative_to(root))
        if kind is None or path.name.startswith(("bad_", "broken")):
            continue
        if any(path.is_relative_to(folder) for folder in skipped):
            continue
        try:
            document = json.loads(path.read_text(encoding="utf-8-sig"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            print(f"{path}: not JSON: {error}")
            problems += 1
            continue
        checked += 1
        for error in validators[kind].iter_errors(document):
            where = "/".join(str(p) for p in error.absolute_path)
            print(f"{path}: {where}: {error.message[:300]}")
            problems += 1
    return checked, problems


def main():
    parser = argparse.ArgumentParser(description="Validates content files against the generated schema.")
    parser.add_argument("schema", type=pathlib.Path)
    parser.add_argument("roots", type=pathlib.Path, nargs="+")
    parser.add_argument("--skip", type=pathlib.Path, action="append", default=[])
    parser.add_argument("--test-types", default="")
    args = parser.parse_args()

    schema = json.loads(args.schema.read_text(encoding="utf-8"))
    test_types = [name for name in args.test_types.split(",") if name]
    if test_types:
        accept_test_types(schema, test_types)
    validators = validators_for(schema)
    skipped = [folder.resolve() for folder in args.skip]

    total_checked = total_problems = 0
    for root in args.roots:
        if not root.is_dir():
            print(f"{root}: no such folder")
            total_problems += 1
            continue
        checked, problems = check_root(root.resolve(), skipped, validators)
        if checked == 0:
            print(f"{root}: no content file to check")
            problems += 1
        total_checked += checked
        total_problems += problems
    print(f"{total_checked} files checked, {total_problems} problems")
    return 1 if total_problems else 0


if __name__ == "__main__":
    sys.exit(main())
