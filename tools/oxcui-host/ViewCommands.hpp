#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace oxcuihost {

/// oxcui-host render COMPONENT|all --out DIR: each view rendered to DIR/<ShortName>.png, with a
/// summary table.
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
/// oxcui-host tree COMPONENT: the view's control tree with rectangles and values.
int RunTree(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
/// oxcui-host drive COMPONENT [--param INDEX=VALUE]... [--set CONTROL=VALUE]... [--ticks N]:
/// the binding both ways, one JSON object per line.
int RunDrive(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace oxcuihost
