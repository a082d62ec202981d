#!/usr/bin/env python3
"""The host program's cases: each runs oxcui-host once and checks its exact exit status and its
output. `--list` prints the case names (CTest registers one test per case); `CASE PROGRAM DIR`
runs one case with DIR as the folder for pictures.

A case gives the arguments and the exit status, and any of:
  out    the whole standard output, exactly
  lines  lines that must appear in the standard output, whole and in this order (others may
         come between them)
  grep   regular expressions the standard output must match
  absent regular expressions the standard output must not match
  err    a regular expression the standard error must match; without one, a case that exits
         with 0 must write nothing there
  json   the standard output must be one JSON document
"""

import json
import re
import subprocess
import sys


def case(name, args, status, **checks):
    return dict(name=name, args=args, status=status, **checks)


def drive(*args):
    return ["drive", *args]


ERROR = r'^\{"event":"error","message":'

CASES = [
    # list: every registration, by short name or ID, and an unknown name.
    case("list_names_each_registration", ["list"], 0,
         grep=[r"StereoExpander +oxc\.components\.stereoexpander +coded.*\n(.*\n)*"
               r"Delay +oxc\.components\.delay +script-driven "
               r"\(oxcui::controls::BraskFlenAudioComponentEditorView, DelayUI\)"]),
    case("list_by_short_name_or_id", ["list", "Dynamics", "oxc.components.delay"], 0,
         grep=[r"\ADynamics +oxc\.components\.dynamics +dynamics [^\n]*\n"
               r"Delay +oxc\.components\.delay +script-driven"]),
    case("list_refuses_an_unknown_component", ["list", "NoSuchComponent"], 1,
         out="", err=r"^oxcui-host list: unknown component 'NoSuchComponent'"),

    # render: the summary row of each coded view, and a view driven into a state first.
    case("render_notch_filter", ["render", "Notch", "--out", "{dir}"], 0,
         grep=[r"Notch +oxcui::ui::NotchFilterEditorView +621x385 +36 "]),
    case("render_auto_pitch_correct", ["render", "PitchCorrect", "--out", "{dir}"], 0,
         grep=[r"PitchCorrect +oxcui::ui::AutoPitchCorrectView +302x222 +17 "]),
    case("render_graphic_phase_shifter", ["render", "GraphicPhaseShifter", "--out", "{dir}"], 0,
         grep=[r"GraphicPhaseShifter +oxcui::ui::GraphicPhaseShifterEditorView +537x426 +16 "]),
    case("render_fft_filter", ["render", "FFTFilter", "--out", "{dir}"], 0,
         grep=[r"FFTFilter +oxcui::ui::FFTFilterEditorView +530x338 +11 "]),
    case("render_scientific_filter", ["render", "ScientificFilter", "--out", "{dir}"], 0,
         grep=[r"ScientificFilter +oxcui::ui::ScientificFilterEditorView +695x445 +31 "]),
    case("render_stereo_expander", ["render", "StereoExpander", "--out", "{dir}"], 0,
         grep=[r"StereoExpander +oxcui::ui::StereoExpanderEditorView +405x140 +10 "]),
    # Opening the advanced section makes the view taller by the section.
    case("render_after_setting_a_control",
         ["render", "FFTFilter", "--out", "{dir}", "--set", "Advanced=1"], 0,
         grep=[r"FFTFilter +oxcui::ui::FFTFilterEditorView +530x378 "]),
    # --texts: every text drawn, one JSON object a line, instead of the table.
    case("render_lists_the_texts_drawn", ["render", "StereoExpander", "--texts"], 0,
         grep=[r'\A\{"component":"StereoExpander","text":"Center","font":"Liberation Sans",'
               r'"size":11,"box":\[[-0-9.,]+\],"frame":\[10,15,70,30\],'
               r'"control":"/UI_SubView/UI_SubView/UI_SubView/SE_Label_Pan",'
               r'"class":"kvoui::controls::UI_StaticText"\}\n',
               r'\n\{"component":"StereoExpander","text":"Wide",[^\n]*\}\n\Z'],
         absent=[r"view class"]),
    case("render_needs_pictures_or_texts", ["render", "StereoExpander"], 2, out="",
         err=r"^oxcui-host render: give --out DIR for pictures, --texts for the texts, or both\n$"),
    case("render_refuses_a_step_that_does_not_fit",
         ["render", "FFTFilter", "--out", "{dir}", "--param", "0=inf"], 1,
         err=r"FFTFilter: parameter 0: inf is not a finite number within a float's range"),

    # drive by node name, widget identifier and sheet cell, and changes made elsewhere.
    case("drive_notch_sections", drive("Notch", "--set", "Enable2=click", "--set",
                                       "Graph=move 0 1000 -6"), 0,
         grep=[r'\{"event":"write","index":13,"value":0\}\n[^\n]*\n'
               r'\{"event":"begin","index":0\}\n\{"event":"begin","index":6\}'],
         absent=[ERROR]),
    case("drive_pitch_correction_follows", drive("PitchCorrect", "--param", "8=0.5"), 0,
         lines=['{"event":"control","name":"CorrectionID","value":"-1200.0 cents"}']),
    case("drive_resets_the_phase_curve", drive("GraphicPhaseShifter", "--set", "ResetButton=click"),
         0, grep=[r'\{"event":"sync","index":2,"value":1\}\n'
                  r'\{"event":"sync","index":10,"value":0.015625\}\n'
                  r'\{"event":"write","index":11,"value":0\}']),
    case("drive_scientific_filter_cutoff", drive("ScientificFilter", "--set",
                                                 "SFEditNumberCutoff=2000"), 0,
         grep=[r'\{"event":"write","index":5,"value":0\.045351475\}\n'
               r'\{"event":"write","index":6,"value":0\.05102041\}']),
    case("drive_sets_a_sheet_cell", drive("HardLimiter", "--set", "maximum_amplitude=-37.5"), 0,
         lines=['{"event":"write","index":0,"value":0.625}']),
    case("drive_refuses_a_computed_cell", drive("HardLimiter", "--set", "out0=1"), 1,
         grep=[ERROR + r'"the cell out0 is computed by the sheet and cannot be set"']),
    case("drive_clicks_a_widget_by_identifier",
         drive("Dynamics", "--param", "10=0.43", "--param", "17=0", "--param", "18=0",
               "--param", "19=0.8", "--param", "20=0.5", "--param", "21=1", "--param", "22=1",
               "--set", "InvertButton=click"), 0,
         grep=[r'"index":19,"value":0\.5\}\n[^\n]*"index":20,"value":0\.8\}'], absent=[ERROR]),
    case("drive_writes_a_dragged_slider", drive("StereoExpander", "--set", "SE_Slider_Pan=drag:40"),
         0, grep=[r'\{"event":"control","name":"SE_Slider_Pan","value":40,[^\n]*\}\n'
                  r'\{"event":"write","index":0,"value":40\}']),
    case("drive_follows_a_parameter", drive("StereoExpander", "--param", "1=250", "--ticks", "2"),
         0, grep=[r'\{"event":"sync","index":1,"value":250\}\n'
                  r'\{"event":"control","name":"SE_Slider_Expand","value":250,']),
    case("drive_refuses_a_value_out_of_range", drive("StereoExpander", "--set",
                                                     "SE_Slider_Expand=301"), 1,
         grep=[ERROR + r'"\\"Stereo Expand:\\": value 301 is outside the range 0 to 300"'],
         absent=[r'"event":"write"']),

    # drive by label: on a script-driven panel and a coded view, letter case and colon aside;
    # control events name the control by its target.
    case("drive_by_label_on_a_script_panel",
         drive("HardLimiter", "--set", "Maximum Amplitude:=-20"), 0,
         out='{"event":"control","name":"Maximum Amplitude:","value":-20}\n'
             '{"event":"write","index":0,"value":0.8}\n'),
    case("drive_by_loose_label", drive("HardLimiter", "--set", "maximum amplitude=-20"), 0,
         lines=['{"event":"write","index":0,"value":0.8}']),
    case("drive_by_label_on_a_coded_view", drive("StereoExpander", "--set", "Stereo Expand:=250"),
         0, out='{"event":"control","name":"SE_Slider_Expand","value":250,'
                '"target":"Stereo Expand:"}\n{"event":"write","index":1,"value":250}\n'),
    # The delay panel shows "Delay Time:" six times: its group tells the two shown apart, an
    # occurrence number the hidden ones.
    case("drive_qualifies_a_repeated_label",
         drive("Delay", "--set", "Left Channel > Delay Time:=100", "--set",
               "right channel>delay time=-100"), 0,
         out='{"event":"control","name":"Left Channel > Delay Time:","value":100}\n'
             '{"event":"write","index":0,"value":0.6}\n'
             '{"event":"control","name":"Right Channel > Delay Time:","value":-100}\n'
             '{"event":"write","index":3,"value":0.4}\n'),
    case("drive_takes_an_occurrence",
         drive("Delay", "--set", "Delay Time Units:=beats", "--set",
               "Left Channel > Delay Time:[2]=0.5"), 0,
         lines=['{"event":"write","index":6,"value":0.5}',
                '{"event":"control","name":"Left Channel > Delay Time:","value":0.5}',
                '{"event":"write","index":0,"value":0.75}']),
    case("drive_lists_the_candidates_of_an_ambiguous_label",
         drive("Delay", "--set", "Delay Time:=100"), 1,
         out='{"event":"error","message":"\\"Delay Time:\\" names 6 controls; name one of them: '
             '\\"Left Channel > Delay Time:\\", \\"Left Channel > Delay Time:[2]\\" (hidden), '
             '\\"Left Channel > Delay Time:[3]\\" (hidden), \\"Right Channel > Delay Time:\\", '
             '\\"Right Channel > Delay Time:[2]\\" (hidden), '
             '\\"Right Channel > Delay Time:[3]\\" (hidden)"}\n',
         err=r'^oxcui-host drive: "Delay Time:" names 6 controls'),
    case("drive_suggests_close_labels", drive("HardLimiter", "--set", "Release Tme:=50"), 1,
         grep=[ERROR + r'"no control \\"Release Tme:\\" and no such cell; '
                       r'did you mean \\"Release Time:\\"\?"']),
    case("drive_refuses_an_occurrence_past_the_controls",
         drive("Delay", "--set", "Left Channel > Delay Time:[4]=1"), 1,
         grep=[ERROR + r'".*only 3 controls answer to that name"']),

    # Popups take an item's text (a number is a text, never an index) or #N; a popup's cell
    # takes the same.
    case("drive_chooses_popup_items_by_text",
         drive("CenterChannelExtract", "--set", "Advanced=1", "--set", "FFT Size:=32768",
               "--set", "Overlays:=4", "--set", "Overlays:=#9", "--set", "fft_size=1024"), 0,
         lines=['{"event":"write","index":15,"value":6}', '{"event":"write","index":17,"value":1}',
                '{"event":"write","index":17,"value":9}', '{"event":"write","index":15,"value":1}']),
    case("drive_refuses_an_item_the_popup_does_not_have",
         drive("Delay", "--set", "Delay Time Units:=3"), 1,
         grep=[ERROR + r'"\\"Delay Time Units:\\": no item \\"3\\"; the items are \\"ms\\", '
                       r'\\"beats\\", \\"samples\\""']),
    # Check boxes and toggles take the state to reach: nothing happens when it is there.
    case("drive_sets_check_box_states",
         drive("HardLimiter", "--set", "Link Channels=1", "--set", "Link Channels=0", "--set",
               "link_channels=0", "--set", "link_channels=1"), 0,
         out='{"event":"control","name":"Link Channels","value":0}\n'
             '{"event":"write","index":4,"value":0}\n'
             '{"event":"control","name":"Link Channels","value":1}\n'
             '{"event":"write","index":4,"value":1}\n'),
    case("drive_sets_toggle_states",
         drive("ParametricEQ", "--set", "1=0", "--set", "1=1", "--set", "1=1", "--set",
               "band1_on=false"), 0,
         out='{"event":"write","index":7,"value":1}\n{"event":"control","name":"1","value":1}\n'
             '{"event":"write","index":7,"value":0}\n{"event":"control","name":"1","value":0}\n'),
    case("drive_selects_a_tab_by_its_text",
         drive("Dynamics", "--set", "tabs=Settings", "--set", "Gain Processor > Attack Time:=10"),
         0, out='{"event":"control","name":"Dynamics","value":0}\n'
                '{"event":"control","name":"Settings","value":1}\n'
                '{"event":"control","name":"Gain Processor > Attack Time:","value":10}\n'
                '{"event":"write","index":2,"value":0.02}\n'),
    case("drive_presses_a_button_without_identifier", drive("Dynamics", "--set", "Reset=click"), 0,
         lines=['{"event":"write","index":21,"value":1}']),
    case("drive_refuses_a_push_button_state", drive("Dynamics", "--set", "Reset=1"), 1,
         grep=[ERROR + r'"\\"Reset\\": a push button takes \\"click\\""']),

    # Hidden and disabled controls refuse input; a hidden one's error says what shows it.
    case("drive_names_the_tab_of_a_hidden_control",
         drive("Dynamics", "--set", "Gain Processor > Attack Time:=10"), 1,
         out='{"event":"error","message":"\\"Gain Processor > Attack Time:\\" is hidden: it is on '
             'the tab \\"Settings\\" (--set \\"tabs=Settings\\")"}\n',
         err=r"is hidden: it is on the tab"),
    case("drive_names_the_disclosure_of_a_hidden_control",
         drive("FFTFilter", "--set", "FFT Size:=32768"), 1,
         grep=[ERROR + r'"\\"FFT Size:\\" is hidden: open the disclosure \\"Advanced\\"']),
    case("drive_names_the_control_a_hidden_page_follows",
         drive("Delay", "--set", "Left Channel > Delay Time:[3]=1"), 1,
         grep=[ERROR + r'".* is hidden: it shows while the cell delay_unit_index is 2, '
                       r'which follows \\"Delay Time Units:\\""']),
    case("drive_refuses_a_disabled_control",
         drive("FFTFilter", "--set", "Advanced=1", "--set", "FFT Size:=32768"), 1,
         grep=[ERROR + r'"\\"FFT Size:\\": the control is disabled"']),
    case("drive_reaches_suspended_only_controls",
         drive("FFTFilter", "--suspended", "--set", "Advanced=1", "--set", "FFT Size:=32768"), 0,
         lines=['{"event":"control","name":"FFTSize","value":10,"target":"FFT Size:"}',
                '{"event":"write","index":1,"value":1.3658211}']),

    # Nothing reaches the filter or a cell that is not finite and inside a float's range.
    case("drive_refuses_out_of_range_through_a_cell",
         drive("HardLimiter", "--set", "maximum_amplitude=1000"), 1,
         out='{"event":"error","message":"\\"Maximum Amplitude:\\": value 1000 is outside the '
             'range -100 to 0"}\n', err=r"outside the range"),
    *[case("drive_refuses_" + name, drive("HardLimiter", "--set", text), 1,
           grep=[ERROR + message], absent=[r'"event":"write"'])
      for name, text, message in [
          ("an_infinite_control_value", "Maximum Amplitude:=1e999",
           r'"\\"Maximum Amplitude:\\": \\"1e999\\" is not a number a parameter can hold"'),
          ("a_value_beyond_a_float", "Input Boost:=1e39",
           r'"\\"Input Boost:\\": \\"1e39\\" is not a number a parameter can hold"'),
          ("nan_through_a_bound_cell", "maximum_amplitude=0/0", r'".*is not a number'),
          ("nan_into_a_free_cell", "in0=0/0",
           r'"the cell in0: nan is not a finite number within a float\'s range"'),
          ("an_infinity_into_a_free_cell", "in0=1e999",
           r'"the cell in0: inf is not a finite number within a float\'s range"'),
          ("a_value_beyond_a_float_inside_an_array", "in0=[1, 1e39]",
           r'"the cell in0: 1e\+39 is not a finite number within a float\'s range"'),
      ]],
    *[case("drive_refuses_parameter_" + name, drive("HardLimiter", "--param", text), 1,
           grep=[ERROR + message], absent=[r'"event":"(write|sync)"'])
      for name, text, message in [
          ("beyond_a_float", "0=1e39",
           r'"parameter 0: 1e39 is not a finite number within a float\'s range"'),
          ("infinity", "0=-inf",
           r'"parameter 0: -inf is not a finite number within a float\'s range"'),
          ("nan", "0=nan", r'"parameter 0: nan is not a finite number within a float\'s range"'),
          ("text", "0=loud", r'"parameter 0: \\"loud\\" is not a number"'),
          ("index_past_the_end", "5=0", r'"no parameter \\"5\\" \(the component has 5, 0 to 4\)"'),
      ]],

    # tree: labels, targets, cells, items and states, as text and as JSON.
    case("tree_shows_what_a_person_sees", ["tree", "FFTFilter"], 0,
         grep=[r'UI_Popup "LinearLogMode" \[55, 2, 110 x 20\] popup label="Scale:" '
               r'items=\["Linear", "Logarithmic"\] value="Logarithmic" item=#1\n',
               r'UI_SubView "AdvancedSection" \[0, 338, 530 x 40\] caption="Advanced" hidden\n',
               r'UI_Popup "FFTSize" \[[^]]*\] popup label="FFT Size:" '
               r'items=\["32", [^]]*"32768"\] value="4096" item=#7 disabled\n']),
    case("tree_shows_cells_and_qualified_targets", ["tree", "Delay"], 0,
         grep=[r'UI_EditNumber \[[^]]*\] number label="Delay Time:" target="Left Channel > '
               r'Delay Time:" cells=bind:delay_ms_left value=-500 range=\[-500, 500\]\n',
               r'UI_EditNumber \[0, 0, 0 x 0\] number label="Delay Time:" target="Right Channel > '
               r'Delay Time:\[3\]" cells=bind:delay_samples_right,min_max_filter:samples_filter,'
               r'ruler_settings:samples_ruler value=-22050 range=\[-22050, 22050\]\n']),
    case("tree_shows_tabs", ["tree", "Dynamics"], 0,
         grep=[r'UI_SubView \[10, 10, 426 x 440\] tabs target="tabs" cells=bind:current_tab '
               r'tabs=\["Dynamics", "Settings"\] value="Dynamics"\n']),
    case("tree_as_json", ["tree", "Delay", "--json"], 0, json=True,
         grep=[r'"kind":"popup","label":"Delay Time Units:","target":"Delay Time Units:",'
               r'"cells":\[\{"parameter":"bind","cell":"delay_unit"\}\],'
               r'"items":\["ms", "beats", "samples"\],"value":"ms","item":0,']),
    case("tree_follows_the_channel_layout", ["tree", "ChannelMixer", "--channels", "6"], 0,
         grep=[r'tabs=\["L", "R", "C", "LFE", "Ls", "Rs"\] value="L"']),
    case("tree_refuses_more_channels_than_the_component_takes",
         ["tree", "ChannelMixer", "--channels", "9"], 1, out="",
         err=r"^oxcui-host tree: this component takes at most 8 channels, not 9\n$"),

    # cells: a script-driven view's sheet cells, in the filter's state.
    case("cells_of_a_script_driven_view", ["cells", "Delay", "--sample-rate", "48000"], 0,
         grep=[r"^cell +kind +sheet +settable +value\n",
               r"\nsample_rate +input +view +yes +48000\n",
               r"\ndelay_unit +interface +view +yes +0\n",
               r"\ndelay_unit_index +output +view +no +0\n",
               r"\nsamples_filter +output +view +no +\{min_value: -24000, max_value: 24000\}\n"]),
    case("cells_of_the_layout_sheet", ["cells", "CenterChannelExtract", "--json"], 0, json=True,
         lines=['{"name":"advance","kind":"interface","sheet":"layout","settable":true,'
                '"value":"false"}']),
    case("cells_refuses_a_coded_view", ["cells", "Notch"], 1, out="",
         err=r"^oxcui-host cells: Notch has no script-driven view, so it has no cells\n$"),

    # The command line: help on every command, and the nearest name for a mistyped one.
    *[case(command + "_answers_help", [command, "--help"], 0,
           grep=[r"Usage: oxcui-host " + command + r" \[OPTIONS\]"] + [re.escape(o) for o in opts])
      for command, opts in [
          ("list", []),
          ("render", ["--out DIR", "--set TARGET=VALUE", "--channels N"]),
          ("tree", ["--json", "--param INDEX=VALUE", "--sample-rate HZ"]),
          ("drive", ["--param INDEX=VALUE", "--set TARGET=VALUE", "--ticks N", "--suspended"]),
          ("cells", ["--json"]),
      ]],
    case("help_lists_the_commands", ["--help"], 0,
         grep=[r"\n  list +", r"\n  render +", r"\n  tree +", r"\n  drive +", r"\n  cells +"]),
    case("a_mistyped_option_names_the_nearest", drive("Delay", "--parm", "0=1"), 2, out="",
         err=r"^oxcui-host drive: unknown option '--parm'; did you mean '--param'\?"),
    case("a_mistyped_command_names_the_nearest", ["tre", "Delay"], 2, out="",
         err=r"^oxcui-host: unknown command 'tre'; did you mean 'tree'\?"),
    case("a_step_without_value_is_a_usage_error", drive("Delay", "--set", "Mix:"), 2, out="",
         err=r"^oxcui-host drive: --set: takes NAME=VALUE, not 'Mix:'"),
    case("no_command_prints_the_usage", [], 2, out="", err=r"Subcommands:\n  list"),
]


assert len({c["name"] for c in CASES}) == len(CASES), "two cases share a name"


def check(c, proc):
    problems = []
    out, err = proc.stdout, proc.stderr
    if proc.returncode != c["status"]:
        problems.append("exit status %d, expected %d" % (proc.returncode, c["status"]))
    if "out" in c and out != c["out"]:
        problems.append("standard output differs; expected:\n" + c["out"])
    at = 0
    lines = out.splitlines()
    for line in c.get("lines", []):
        try:
            at = lines.index(line, at) + 1
        except ValueError:
            problems.append("missing line (or out of order): " + line)
    for pattern in c.get("grep", []):
        if not re.search(pattern, out, re.MULTILINE):
            problems.append("no match for: " + pattern)
    for pattern in c.get("absent", []):
        if re.search(pattern, out, re.MULTILINE):
            problems.append("unexpected match for: " + pattern)
    if "err" in c:
        if not re.search(c["err"], err, re.MULTILINE):
            problems.append("standard error does not match: " + c["err"])
    elif c["status"] == 0 and err:
        problems.append("unexpected standard error")
    if c.get("json"):
        try:
            json.loads(out)
        except ValueError as e:
            problems.append("not JSON: %s" % e)
    return problems


def main(argv):
    if argv[1:] == ["--list"]:
        for c in CASES:
            print(c["name"])
        return 0
    name, program, folder = argv[1:4]
    found = [c for c in CASES if c["name"] == name]
    if len(found) != 1:
        print("no case " + name)
        return 1
    c = found[0]
    args = [a.replace("{dir}", folder) for a in c["args"]]
    proc = subprocess.run([program] + args, capture_output=True, text=True, timeout=120)
    problems = check(c, proc)
    if problems:
        print("oxcui-host " + " ".join(args))
        print("--- exit status %d; standard output:\n%s--- standard error:\n%s---" %
              (proc.returncode, proc.stdout, proc.stderr))
        for p in problems:
            print("FAIL: " + p)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
