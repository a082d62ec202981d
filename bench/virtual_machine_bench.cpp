// Evaluation of compiled expressions of the kinds the panels use, against muparser evaluating
// the same arithmetic and against hand-written C++ (the floor):
//
// - arithmetic:  in3 * 40 - 20
// - conditional: in1 > 0.5 ? in2 * 2 : in2 / 2
// - comparison:  in1 >= 0 && in1 <= 1 && in2 != 3
// - call:        curve({index: 0, size: width})   (muparser: curve(0, width))
//
// Each iteration times a batch of evaluations on the machine, then the same batch in muparser
// and in C++, so the three share the machine's state. The reported time is the machine's batch
// (manual time); the counters give nanoseconds per evaluation for each side and the ratios
// machine / baseline. Variables change on every evaluation, as parameters do, so nothing folds
// away. The expressions are compiled once, as the sheet compiles its cells; their variables
// are bound to the fixture's numbers (as muparser's are), and the call finds its function in
// the pack once, with its named arguments bound to the function's parameters.

#include "script/compiled_expression_t.hpp"
#include "script/function_pack_t.hpp"
#include "script/virtual_machine_t.hpp"

#include "support/token_stream.hpp"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using clock_type = std::chrono::steady_clock;
using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::name_t;

constexpr int batch = 1000;

double nanoseconds(clock_type::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

/// The variables of one panel: values that the lookup, muparser and the floor all read.
struct variables_t {
    double in1 = 0;
    double in2 = 0;
    double in3 = 0;
    double width = 300;

    void step(int i) {
        in1 = (i % 100) * 0.01;
        in2 = (i % 7) * 0.5;
        in3 = (i % 1000) * 0.001;
        width = 200 + (i % 50);
    }
};

double curve(double index, double size) {
    return index + size * 0.5;
}

/// A machine with a panel-like variable lookup and a function pack holding `curve`.
struct machine_fixture {
    variables_t vars;
    velmor::virtual_machine_t machine;
    velmor::function_pack_t pack;
    const name_t in1{"in1"}, in2{"in2"}, in3{"in3"}, width{"width"};
    const name_t index_key{"index"}, size_key{"size"};

    machine_fixture() {
        machine.install_variable_lookup([this](name_t n) -> any_regular_t {
            if (n == in3)
                return any_regular_t(vars.in3);
            if (n == in1)
                return any_regular_t(vars.in1);
            if (n == in2)
                return any_regular_t(vars.in2);
            if (n == width)
                return any_regular_t(vars.width);
            throw std::runtime_error("unknown variable");
        });
        // A script passes its parameters by name; the pack binds the names to positions.
        pack.add_unnamed_with_parameters<double(double, double)>(name_t("curve"),
                                                                 {index_key, size_key}, &curve);
        pack.install_into(machine);
        machine.install_variable_binder([this](name_t n) {
            velmor::variable_binding_t b;
            b.kind = velmor::variable_binding_t::kind_t::number_at;
            b.number_address = n == in1   ? &vars.in1
                               : n == in2 ? &vars.in2
                               : n == in3 ? &vars.in3
                                          : &vars.width;
            return b;
        });
    }

    double evaluate(const velmor::compiled_expression_t& expression) {
        return machine.evaluate_compiled(expression).checked_value<double>();
    }
};

template <typename Machine, typename Parser, typename Floor>
void run(benchmark::State& state, variables_t& vars, Machine machine, Parser parser, Floor floor) {
    double machine_ns = 0, parser_ns = 0, floor_ns = 0;
    int step = 0;
    for (auto _ : state) {
        double sum = 0;
        const auto t0 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            vars.step(step + i);
            sum += machine();
        }
        const auto t1 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            vars.step(step + i);
            sum += parser();
        }
        const auto t2 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            vars.step(step + i);
            sum += floor();
        }
        const auto t3 = clock_type::now();
        benchmark::DoNotOptimize(sum);
        step += batch;
        state.SetIterationTime(nanoseconds(t1 - t0) * 1e-9);
        machine_ns += nanoseconds(t1 - t0);
        parser_ns += nanoseconds(t2 - t1);
        floor_ns += nanoseconds(t3 - t2);
    }
    const double n = static_cast<double>(state.iterations()) * batch;
    state.counters["vm_ns"] = machine_ns / n;
    state.counters["muparser_ns"] = parser_ns / n;
    state.counters["cpp_ns"] = floor_ns / n;
    state.counters["ratio_vs_muparser"] = machine_ns / parser_ns;
    state.counters["ratio_vs_cpp"] = machine_ns / floor_ns;
}

/// A muparser parser over the fixture's variables, with `curve` defined.
mu::Parser make_parser(variables_t& vars, const char* expression) {
    mu::Parser p;
    p.DefineVar("in1", &vars.in1);
    p.DefineVar("in2", &vars.in2);
    p.DefineVar("in3", &vars.in3);
    p.DefineVar("width", &vars.width);
    p.DefineFun("curve", &curve);
    p.SetExpr(expression);
    p.Eval(); // compile once, as the sheet compiles once
    return p;
}

void BM_Expression_Arithmetic(benchmark::State& state) {
    machine_fixture m;
    const velmor::compiled_expression_t e(
        velmor::test::tokens("@in3 .variable 40 .multiply 20 .subtract"));
    mu::Parser p = make_parser(m.vars, "in3 * 40 - 20");
    variables_t& v = m.vars;
    run(
        state, v, [&] { return m.evaluate(e); }, [&] { return p.Eval(); },
        [&] {
            double r = v.in3 * 40 - 20;
            benchmark::DoNotOptimize(r);
            return r;
        });
}

void BM_Expression_Conditional(benchmark::State& state) {
    machine_fixture m;
    const velmor::compiled_expression_t e(
        velmor::test::tokens("@in1 .variable 0.5 .greater [ @in2 .variable 2 .multiply ] "
                             "[ @in2 .variable 2 .divide ] .ifelse"));
    mu::Parser p = make_parser(m.vars, "in1 > 0.5 ? in2 * 2 : in2 / 2");
    variables_t& v = m.vars;
    run(
        state, v, [&] { return m.evaluate(e); }, [&] { return p.Eval(); },
        [&] {
            double r = v.in1 > 0.5 ? v.in2 * 2 : v.in2 / 2;
            benchmark::DoNotOptimize(r);
            return r;
        });
}

void BM_Expression_ComparisonChain(benchmark::State& state) {
    machine_fixture m;
    const velmor::compiled_expression_t e(velmor::test::tokens(
        "@in1 .variable 0 .greater_equal [ @in1 .variable 1 .less_equal ] .and "
        "[ @in2 .variable 3 .not_equal ] .and"));
    mu::Parser p = make_parser(m.vars, "in1 >= 0 && in1 <= 1 && in2 != 3");
    variables_t& v = m.vars;
    auto machine = [&] { return m.machine.evaluate_compiled(e).checked_value<bool>() ? 1.0 : 0.0; };
    run(
        state, v, machine, [&] { return p.Eval(); },
        [&] {
            double r = (v.in1 >= 0 && v.in1 <= 1 && v.in2 != 3) ? 1.0 : 0.0;
            benchmark::DoNotOptimize(r);
            return r;
        });
}

void BM_Expression_CallWithDictionary(benchmark::State& state) {
    machine_fixture m;
    const velmor::compiled_expression_t e(velmor::test::tokens(
        "@index 0 @size @width .variable 2 .dictionary 1 .array @curve .function"));
    mu::Parser p = make_parser(m.vars, "curve(0, width)");
    variables_t& v = m.vars;
    run(
        state, v, [&] { return m.evaluate(e); }, [&] { return p.Eval(); },
        [&] {
            double r = curve(0, v.width);
            benchmark::DoNotOptimize(r);
            return r;
        });
}

BENCHMARK(BM_Expression_Arithmetic)->UseManualTime();
BENCHMARK(BM_Expression_Conditional)->UseManualTime();
BENCHMARK(BM_Expression_ComparisonChain)->UseManualTime();
BENCHMARK(BM_Expression_CallWithDictionary)->UseManualTime();

} // namespace
