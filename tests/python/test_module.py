"""The Python module held against `hydrodesign calc`: a table of cases of every calculation
(figures equal as stored singles, refusals, input errors), data frames with calc's CSV columns
and the input Series' index, broadcasting, flow records as pandas objects, and the caller's
inputs left as they were."""
import csv
import inspect
import io
import json
import math
import re
import subprocess

import numpy as np
import pandas as pd
import pytest

import hydrodesign

RIVER = "date,flowLps\n" + "".join(
    f"2021-{m:02d}-{d:02d},{(37 * m + 11 * d) % 180 + 15}\n" for m in range(1, 13) for d in (1, 8, 15, 22))
PENSTOCK = {"penstock_diameter_mm": 250, "penstock_length_m": 200, "penstock_strickler_k": 90}

# (calculation, keyword arguments): results, refusals and defaults of every calculation.
CASES = [
    ("weir", dict(weir_crest_length_m=2, weir_head_m=0.25)),
    ("channel", dict(channel_strickler_k=40, channel_flow_lps=300, channel_length_m=100,
                     water_depth_m=0.5, bottom_width_m=0.5, top_width_m=1)),
    ("channel", dict(channel_strickler_k=40, channel_flow_lps=300, channel_length_m=100,
                     water_depth_m=0.5, bottom_width_m=1, top_width_m=0.5)),
    ("penstock", dict(design_flow_lps=100, gross_head_m=50, penstock_diameter_mm=250,
                      penstock_length_m=200, penstock_strickler_k=90)),
    ("turbine", dict(gross_head_m=20, design_flow_lps=100, id="A7")),
    ("turbine", dict(gross_head_m=15, design_flow_lps=150, runner_width_cm=20, divided_runner=True)),
    ("turbine", dict(gross_head_m=50, design_flow_lps=100, penstock=PENSTOCK, id=12)),
    ("turbine", dict(gross_head_m=80, design_flow_lps=100)),
    ("line", dict(phase_count=3, load_power_kw=20, power_factor=0.85, line_voltage_v=400,
                  line_length_m=800, conductor_spacing_m=0.5, conductor_code="0",
                  allowed_drop_percent=5, conductor_section_mm2=35)),
    ("energy", dict(gross_head_m=20, design_flow_lps=100, flow_record="river.csv",
                    residual_flow_lps=10, downtime_percent=3, electricity_price_eur_per_kwh=0.12)),
    ("width-study", dict(gross_head_m=20, design_flow_lps=100, flow_record="river.csv")),
]


def calc_keys(kwargs):
    """The keyword arguments as a JSON case: the calc keys, groups as objects."""
    camel = lambda k: re.sub(r"_([a-z0-9])", lambda m: m.group(1).upper(), k)
    return {camel(k): calc_keys(v) if isinstance(v, dict) else v for k, v in kwargs.items()}


def same_figures(mine, theirs, where=""):
    """Equal records, numbers equal as stored singles."""
    if isinstance(theirs, dict):
        assert isinstance(mine, dict) and list(mine) == list(theirs), where
        for key in theirs:
            same_figures(mine[key], theirs[key], f"{where}.{key}")
    elif isinstance(theirs, list):
        assert isinstance(mine, list) and len(mine) == len(theirs), where
        for i, (a, b) in enumerate(zip(mine, theirs)):
            same_figures(a, b, f"{where}[{i}]")
    elif isinstance(theirs, (int, float)) and not isinstance(theirs, bool):
        assert not isinstance(mine, bool) and np.float32(mine) == np.float32(theirs), (where, mine, theirs)
    else:
        assert mine == theirs, (where, mine, theirs)


@pytest.fixture
def river(tmp_path, monkeypatch):
    (tmp_path / "river.csv").write_text(RIVER)
    monkeypatch.chdir(tmp_path)
    return tmp_path


def function(name):
    return getattr(hydrodesign, name.replace("-", "_"))


def test_every_calculation_of_the_command_is_a_function_with_its_manual(program):
    usage = subprocess.run([program, "calc", "--help"], capture_output=True, text=True).stdout
    names = re.findall(r"^  ([a-z-]+): ", usage.split("calculations and their inputs")[1], re.M)
    assert {"weir", "turbine", "energy", "width-study"} <= set(names)
    for name in names:
        signature = inspect.signature(function(name))
        assert all(p.kind == p.KEYWORD_ONLY for p in signature.parameters.values())
        assert "id" in signature.parameters and "Inputs:" in function(name).__doc__
    assert "gross_head_m (number): Gross head H (m)" in hydrodesign.turbine.__doc__
    assert "penstock_strickler_k (number, optional): Strickler coefficient K; 60 to 150" \
        in hydrodesign.turbine.__doc__


@pytest.mark.parametrize("name,kwargs", CASES)
def test_a_case_gives_the_record_calc_writes(name, kwargs, river, calc):
    theirs = json.loads(calc(name, [calc_keys(kwargs)], river))
    same_figures(function(name)(**kwargs), theirs)


@pytest.mark.parametrize("name,kwargs,field,message", [
    ("weir", dict(weir_crest_length_m=2), "weirHeadM", "Head H over the crest (m): missing"),
    ("weir", dict(weir_crest_length_m=20, weir_head_m=0.2), "weirCrestLengthM",
     "Crest length L (m): 20 is not within 0.2 to 15"),
    ("weir", dict(weir_crest_length_m="2", weir_head_m=0.2), "weirCrestLengthM",
     'Crest length L (m): "2" is a text, not a number'),
    ("weir", dict(weir_crest_length_m=2, weir_head_m=0.2, weir_width_m=1), "weirWidthM",
     '"weirWidthM" is not a key of this calculation'),
    ("turbine", dict(gross_head_m=20, design_flow_lps=100, penstock={"penstock_length_m": 60}),
     "penstockDiameterMm", "Chosen inner diameter D (mm): missing: a penstock needs its diameter"),
    ("energy", dict(gross_head_m=20, design_flow_lps=100, flow_record="none.csv"), "flowRecord",
     "none.csv: No such file or directory"),
])
def test_an_input_error_raises_value_error_as_calc_names_it(name, kwargs, field, message, river, calc):
    with pytest.raises(ValueError) as raised:
        function(name)(**kwargs)
    assert raised.value.field == field
    assert str(raised.value).startswith(message)
    error = json.loads(calc(name, [calc_keys(kwargs)], river))["error"]
    assert error["field"] == field and "line 1: " + str(raised.value) == error["message"]


def csv_rows(text):
    rows = list(csv.reader(io.StringIO(text)))
    return rows[0], rows[1:]


def test_a_series_gives_a_frame_of_calcs_csv_columns_with_its_index(calc):
    heads = pd.Series([20.0, 80.0, 15.0, 7.5], index=pd.Index(["a", "b", "c", "d"], name="site"))
    frame = hydrodesign.turbine(gross_head_m=heads, design_flow_lps=[100, 100, 150, 300],
                                runner_width_cm=[np.nan, np.nan, 20, np.nan], divided_runner=True)
    header, rows = csv_rows(calc("turbine", [
        {"grossHeadM": h, "designFlowLps": q, "runnerWidthCm": w, "dividedRunner": True}
        for h, q, w in [(20, 100, None), (80, 100, None), (15, 150, 20), (7.5, 300, None)]], fmt="csv"))
    assert list(frame.columns) == [c for c in header if not c.startswith("error.")]
    assert frame.index.equals(heads.index)
    assert frame.loc["b", "refusal.code"] == "headTooHigh"
    assert math.isnan(frame.loc["b", "turbinePrice"])
    for (_, mine), theirs in zip(frame.iterrows(), rows):
        for column, cell in zip(header, theirs):
            if column.startswith("error."):
                continue
            value = mine[column]
            if cell == "":
                assert value is None or (isinstance(value, float) and math.isnan(value)), column
            elif isinstance(value, (bool, np.bool_)):
                assert str(value).lower() == cell, column
            elif isinstance(value, str):
                assert value == cell, column
            else:
                assert np.float32(value) == np.float32(float(cell)), (column, value, cell)


def test_scalars_broadcast_and_a_missing_value_is_left_out():
    frame = hydrodesign.turbine(gross_head_m=np.array([20.0, 20.0]), design_flow_lps=100,
                                runner_width_cm=pd.array([pd.NA, 12], dtype="Int64"))
    one = hydrodesign.turbine(gross_head_m=20, design_flow_lps=100)
    assert list(frame["runnerWidthCm"]) == [one["inputs"]["runnerWidthCm"], 12]
    assert frame.loc[0, "turbinePrice"] == one["results"]["turbinePrice"]
    assert list(frame.index) == [0, 1]


def test_arguments_of_unequal_lengths_are_refused():
    with pytest.raises(ValueError, match="designFlowLps has 3 values, grossHeadM 2"):
        hydrodesign.turbine(gross_head_m=[20, 30], design_flow_lps=[100, 100, 100])


def test_a_case_that_cannot_be_used_names_its_place_and_index():
    with pytest.raises(ValueError) as raised:
        hydrodesign.turbine(gross_head_m=pd.Series([20, -1e39], index=["x", "y"]), design_flow_lps=100)
    assert str(raised.value).startswith(
        "case 2 (index 'y'): Gross head H (m): -1e+39 is beyond the numbers the calculation holds")
    assert raised.value.field == "grossHeadM"


def test_the_callers_arrays_and_frames_are_left_as_they_were(river):
    heads = np.array([20.0, np.nan, 30.0])
    flows = pd.Series([100, 120, 140], index=[5, 6, 7], dtype="int64")
    widths = [9, None, 12]
    record = pd.Series([100.0, np.nan, 60.0], index=pd.date_range("2021-01-01", periods=3))
    kept = heads.copy(), flows.copy(), list(widths), record.copy()
    with pytest.raises(ValueError):  # the second head is missing
        hydrodesign.energy(gross_head_m=heads, design_flow_lps=flows, runner_width_cm=widths,
                           flow_record=record)
    hydrodesign.energy(gross_head_m=heads[[0, 2, 2]], design_flow_lps=flows.to_numpy(),
                       runner_width_cm=widths, flow_record=record)
    np.testing.assert_array_equal(heads, kept[0])
    pd.testing.assert_series_equal(flows, kept[1])
    assert widths == kept[2]
    pd.testing.assert_series_equal(record, kept[3])


def test_a_flow_record_may_be_a_path_a_daily_series_or_a_duration_table(river):
    by_path = hydrodesign.energy(gross_head_m=20, design_flow_lps=100, flow_record="river.csv")
    daily = pd.read_csv(io.StringIO(RIVER), index_col="date", parse_dates=True)["flowLps"]
    by_series = hydrodesign.energy(gross_head_m=20, design_flow_lps=100, flow_record=daily)
    for key in ("meanAnnualEnergyKwh", "q50Lps", "yearlyEnergyKwh", "monthlyMeanEnergyKwh"):
        assert by_series["results"][key] == by_path["results"][key]
    assert by_series["results"]["record"]["name"] == "flowLps"
    table = pd.DataFrame({"exceedancePercent": [0, 50, 100], "flowLps": [300.0, 100.0, 20.0]})
    (river / "table.csv").write_text(table.to_csv(index=False))
    by_table = hydrodesign.energy(gross_head_m=20, design_flow_lps=100, flow_record=table)
    by_table_file = hydrodesign.energy(gross_head_m=20, design_flow_lps=100, flow_record="table.csv")
    assert by_table["results"]["meanAnnualEnergyKwh"] == by_table_file["results"]["meanAnnualEnergyKwh"]
    with pytest.raises(ValueError, match="DatetimeIndex"):
        hydrodesign.energy(gross_head_m=20, design_flow_lps=100, flow_record=pd.Series([1.0, 2.0]))
    with pytest.raises(ValueError) as bad:
        hydrodesign.energy(gross_head_m=20, design_flow_lps=100,
                           flow_record=pd.Series([1.0, 2.0], index=pd.to_datetime(["2021-01-02", "2021-01-01"])))
    assert bad.value.field == "flowRecordText"


def test_a_refusal_is_in_the_language_asked():
    record = hydrodesign.turbine(gross_head_m=80, design_flow_lps=100, language="fr")
    english = hydrodesign.turbine(gross_head_m=80, design_flow_lps=100)
    assert record["refusal"]["code"] == english["refusal"]["code"] == "headTooHigh"
    assert record["refusal"]["message"] != english["refusal"]["message"]
    with pytest.raises(ValueError, match="language"):
        hydrodesign.turbine(gross_head_m=80, design_flow_lps=100, language="de")
    with pytest.raises(TypeError):
        hydrodesign.turbine(20, 100)


@pytest.mark.parametrize("language,error,refusal", [
    ("fr", "Chute brute H (m) : « 20,5 » est un texte, pas un nombre",
     "Débit 700 l/s, au-delà des 660 l/s admis. Cette chute accepte au plus 617 l/s."),
    ("en", 'Gross head H (m): "20,5" is a text, not a number',
     "Flow 700 l/s, beyond the 660 l/s allowed. This head accepts at most 617 l/s."),
    ("es", "Salto bruto H (m): «20,5» es un texto, no un número",
     "Caudal 700 l/s, más de los 660 l/s admitidos. Este salto admite como máximo 617 l/s."),
])
def test_errors_and_refusals_are_said_in_the_language_asked(language, error, refusal):
    with pytest.raises(ValueError) as raised:
        hydrodesign.turbine(gross_head_m="20,5", design_flow_lps=100, language=language)
    assert str(raised.value) == error and raised.value.field == "grossHeadM"
    refused = hydrodesign.turbine(gross_head_m=20, design_flow_lps=700, language=language)["refusal"]
    assert refused["code"] == "flowTooHigh" and refused["message"].endswith(refusal)
    assert refused["largestDesignFlowLps"] == 617
    frame = hydrodesign.turbine(gross_head_m=[20, 20], design_flow_lps=[100, 700], language=language)
    assert frame["refusal.largestDesignFlowLps"].iloc[1] == 617
    assert frame["refusal.message"].iloc[1].endswith(refusal)
