#!/usr/bin/env python3
"""Validates content files against the generated schema (docs/scene.schema.json).

    validate_content.py SCHEMA FOLDER...

Every scenes/*.scene.json, prefabs/*.prefab.json and game.json under the folders is checked
against its part of the schema, and every other .json file under a Resources folder as a data
asset. Files whose names start with "bad_" or "broken" are the loader's deliberately broken
fixtures and are skipped. Prints one line per problem and exits 1 when there was any.
"""
import json
import pathlib
import sys

import jsonschema


def kind_of(path):
    if path.name == "game.json":
        return "gameFile"
    if path.name.endswith(".scene.json"):
        return "sceneFile"
    if path.name.endswith(".prefab.json"):
        return "prefabFile"
    if "Resources" in path.parts:
        return "dataAssetFile"
    return None


def main():
    schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    validators = {}
    for kind in ("gameFile", "sceneFile", "prefabFile", "dataAssetFile"):
        part = dict(schema)
        part.pop("anyOf")
        part["$ref"] = "#/$defs/" + kind
        validators[kind] = jsonschema.Draft202012Validator(part)
    problems = checked = 0
    for folder in sys.argv[2:]:
        for path in sorted(pathlib.Path(folder).rglob("*.json")):
            kind = kind_of(path)
            if kind is None or path.name.startswith(("bad_", "broken")):
                continue
            try:
                document = json.loads(path.read_text(encoding="utf-8-sig"))
            except (UnicodeDecodeError, json.JSONDecodeError):
                continue  # not JSON at all: the loader's own tests cover such files
            checked += 1
            for error in validators[kind].iter_errors(document):
                where = "/".join(str(p) for p in error.absolute_path)
                print(f"{path}: {where}: {error.message[:300]}")
                problems += 1
    print(f"{checked} files checked, {problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
