#!/usr/bin/env python3
"""Tests of the UI node archive generator (src/resources/tools/make_archive.py)."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "src", "resources", "tools",
                    "make_archive.py")


def run(description):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "Test.uinode")
        out = os.path.join(tmp, "Test.xml")
        with open(src, "w", encoding="utf-8") as f:
            f.write(description)
        result = subprocess.run([sys.executable, TOOL, src, out], capture_output=True, text=True)
        data = open(out, "rb").read() if result.returncode == 0 else b""
        return result.returncode, result.stderr, data


class MakeArchiveTest(unittest.TestCase):
    def test_document_shape_and_key_order(self):
        children = "".join(f"  UI_StaticText id=T{i} bounds=0,{i},10,1\n" for i in range(12))
        code, err, data = run("expect nodes=13 width=34.539062 height=2\n"
                              "UI_SubView id=Root bounds=0,0,34.539062,2 Constraints=4\n" + children)
        self.assertEqual(code, 0, err)
        text = data.decode("ascii")
        self.assertTrue(text.startswith("<?xml version='1.0'?>\r\n<prop.map version='4'>\r\n"))
        self.assertNotIn("\n", text.replace("\r\n", ""))  # CR LF line ends only
        self.assertLess(text.index("<key>child-10</key>"), text.index("<key>child-2</key>"))
        self.assertIn("<float>34.539062</float>", text)
        self.assertIn("<key>UINodeArchive</key>\r\n<int type='unsigned' size='32'>1</int>", text)
        self.assertIn("<key>.aptype</key>\r\n<int type='signed' size='32'>4</int>", text)

    def test_enumerations_and_text_values(self):
        code, err, data = run('UI_SubView id=R bounds=0,0,1,1\n'
                              '  UI_EditNumber_Horizontal id=S rulerType=1 unitLabel="%" increment=0.1\n'
                              '  UI_Popup id=P popupItems=["A & B","(C)"]\n')
        self.assertEqual(code, 0, err)
        text = data.decode("ascii")
        self.assertIn("<ustring>Logarithmic</ustring>", text)  # ruler choices spelled out
        self.assertIn("<key>selected</key>\r\n<int type='signed' size='32'>1</int>", text)
        self.assertIn("<ustring>A &amp; B</ustring>", text)
        self.assertIn("<double>0.1</double>", text)
        self.assertIn("<ustring>%</ustring>", text)

    def test_faults_of_descriptions(self):
        cases = [
            ("UI_Slider id=X\n", "unknown adapter UI_Slider"),
            ("UI_SubView bounds=1,2,3\n", "bad value for bounds"),
            ("UI_SubView visible=yes\n", "bad value for visible"),
            ("UI_SubView colour=1\n", "has no property colour"),
            ("UI_SubView\n  UI_StaticText\n    UI_StaticText\n", "holds no children"),
            ("UI_SubView\nUI_SubView\n", "a second root node"),
            ("UI_StaticText className=\"G\"\n", "only a UI_SubView can be custom"),
            ("UI_EditNumber_Horizontal rulerType=7\n", "bad value for rulerType"),
            ("expect nodes=2\nUI_SubView\n", "1 nodes, expected 2"),
            ("# nothing\n", "no node"),
        ]
        for description, message in cases:
            with self.subTest(description=description):
                code, err, _ = run(description)
                self.assertEqual(code, 1)
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()
