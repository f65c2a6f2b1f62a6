#!/usr/bin/python3
"""Holds the calc command's records against its JSON Schemas (data/schema/, draft 2020-12).

For each calculation, every case of tests/calc/cases/<name>.jsonl must be valid inputs, and
every record the command writes for them (run from that folder, where the flow records the
energy cases name are), in each language, and for the cases of
<name>-invalid.jsonl (each an input error), must be a valid record: results or a refusal for
the first file, an error for the second.

  check_schema.py PROGRAM SCHEMA_DIR CASES_DIR
"""
import json
import pathlib
import subprocess
import sys

from jsonschema import Draft202012Validator

CALCULATIONS = ["weir", "channel", "penstock", "turbine", "line", "energy", "width-study", "plant",
                "penstock-study"]
LANGUAGES = ["en", "fr", "es"]


def records(program, name, cases, language):
    # From the cases' folder, where the flow records the cases name are.
    run = subprocess.run([program, "calc", name, "--input=" + cases.name, "--language=" + language],
                         capture_output=True, text=True, cwd=cases.parent)
    if run.returncode not in (0, 4):
        sys.exit(f"{name} {cases.name} ({language}): exit status {run.returncode}: {run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def main(program, schema_dir, cases_dir):
    failures = []
    checked = 0
    for name in CALCULATIONS:
        schema = json.loads((schema_dir / f"{name}.schema.json").read_text())
        Draft202012Validator.check_schema(schema)
        record_validator = Draft202012Validator(schema)
        inputs_validator = Draft202012Validator({**schema["$defs"]["inputs"], "$defs": schema["$defs"]})
        good = cases_dir / f"{name}.jsonl"
        bad = cases_dir / f"{name}-invalid.jsonl"
        for number, line in enumerate(good.read_text().splitlines(), 1):
            for error in inputs_validator.iter_errors(json.loads(line)):
                failures.append(f"{good.name} line {number}: {error.message}")
        for cases, wanted in ((good, ("results", "refusal")), (bad, ("error",))):
            count = len([l for l in cases.read_text().splitlines() if l.strip()])
            for language in LANGUAGES:
                written = records(program, name, cases, language)
                if len(written) != count:
                    failures.append(f"{cases.name} ({language}): {len(written)} records for {count} cases")
                for record in written:
                    checked += 1
                    where = f"{cases.name} case {record.get('case')} ({language})"
                    for error in record_validator.iter_errors(record):
                        failures.append(f"{where}: {error.message}")
                    if not any(key in record for key in wanted):
                        failures.append(f"{where}: not a record of {' or '.join(wanted)}: {record}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{checked} records checked against their schemas")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2]),
                  pathlib.Path(sys.argv[3])))
