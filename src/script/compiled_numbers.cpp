// The number stream of compiled expressions: its translation from the value stream and its
// evaluation on a native stack of unboxed numbers and booleans.
//
// The translation walks the value stream once, keeping an image of the value stack: for each
// entry whether it is a number, a boolean, a constant of the value stream (a name, a string,
// ... which only call arguments and dictionary keys may be) or a value read at run time whose
// type is still open. A read value takes the type its first use demands (a number for
// arithmetic, a boolean for the logical operators, the other operand's type for `.equal`, a
// number by default) and is guarded to it when it is read. Whatever the translation cannot
// type (an operator applied to a value of the wrong type, an index, an array or dictionary
// that is not a call's arguments, a sub-expression that does not leave one value, branches
// of different types) leaves the expression to the value stream, which raises the errors.
// Numbers and booleans share one slot type: booleans are 0 and 1.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "script/compiled_program.hpp"

namespace velmor {
inline namespace version_1 {
namespace compiled_detail {

namespace {

constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

/// A value-stack entry while translating.
struct entry_t {
    enum class kind_t : std::uint8_t { number, boolean, constant, open };
    kind_t kind = kind_t::number;
    std::uint32_t slot = 0;     ///< its number-stack slot (not for constants)
    std::uint32_t constant = 0; ///< constants: the value stream's constant
    std::uint32_t group = 0;    ///< open values: the group of reads that share its type
    /// A number literal not yet written to its slot: `number` is written only where an
    /// operation needs it there (a call takes it as a constant argument).
    bool literal = false;
    double number = 0;
};

/// The value stack's image at a jump target, made by the instructions that jump there.
struct join_t {
    bool present = false;
    std::vector<entry_t> image;
};

/// A bail-out as translated: the value stack's image and levels at it, kept in the
/// translator's flat lists (typed only when the translation ends).
struct pending_bail_out_t {
    std::uint32_t resume = 0;
    std::uint32_t image_begin = 0;
    std::uint32_t image_count = 0;
    std::uint32_t levels_begin = 0;
    std::uint32_t levels_count = 0;
};

/// A group of open reads that share one type.
struct group_t {
    std::uint32_t parent = 0;
    bool resolved = false;
    entry_t::kind_t kind = entry_t::kind_t::number;
    /// Its instructions, a list through `site_t::next` (groups merged into it included).
    std::uint32_t first_site = 0;
    std::uint32_t last_site = 0;
};

/// An instruction of a group, and the next one of its group's list.
struct site_t {
    std::uint32_t instruction = 0;
    std::uint32_t next = none;
};

/// The translator's working lists. A thread keeps them from one translation to the next, so
/// that the many short expressions of a script are translated without making them anew.
struct working_lists_t {
    std::vector<entry_t> image;
    std::vector<std::uint32_t> levels;
    /// Only the first `code.size() + 1` are in use; their images keep their room.
    std::vector<join_t> joins;
    std::vector<std::uint32_t> positions;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> jumps;
    std::vector<group_t> groups;
    std::vector<site_t> sites;
    std::vector<pending_bail_out_t> bail_outs;
    std::vector<entry_t> bail_out_images;
    std::vector<std::uint32_t> bail_out_levels;
    /// The number stream being made.
    number_draft_t draft;
};

class number_translator_t {
public:
    number_translator_t(const value_draft_t& v, working_lists_t& lists)
        : v_(v), out_(lists.draft), image_(lists.image), levels_(lists.levels), joins_(lists.joins),
          positions_(lists.positions), jumps_(lists.jumps), groups_(lists.groups),
          sites_(lists.sites), bail_outs_(lists.bail_outs), bail_out_images_(lists.bail_out_images),
          bail_out_levels_(lists.bail_out_levels) {
        const std::size_t joins = v.code.size() + 1;
        if (joins_.size() < joins)
            joins_.resize(joins);
        for (std::size_t i = 0; i < joins; ++i)
            joins_[i].present = false;
        image_.clear();
        levels_.clear();
        jumps_.clear();
        groups_.clear();
        sites_.clear();
        bail_outs_.clear();
        bail_out_images_.clear();
        bail_out_levels_.clear();
        out_.code.clear();
        out_.entries.clear();
        out_.level_bases.clear();
        out_.bail_outs.clear();
        out_.calls.clear();
        out_.arguments.clear();
        out_.argument_begins.clear();
        out_.keys.clear();
        out_.key_begins.clear();
        out_.program = number_program_t();
    }

    const number_draft_t* translate() {
        const std::vector<instruction_t>& code = v_.code;
        positions_.assign(code.size() + 1, none);
        // Room for what short expressions need, so that they grow nothing.
        out_.code.reserve(code.size() + 1);
        bool reachable = true;
        for (std::size_t pc = 0; pc < code.size(); ++pc) {
            if (joins_[pc].present) {
                join_position_ = here();
                if (!reachable) {
                    image_.swap(joins_[pc].image); // read here only
                    reachable = true;
                } else if (!merge(joins_[pc].image)) {
                    return nullptr;
                }
            }
            if (!reachable)
                return nullptr;
            positions_[pc] = here();
            if (!step(code, pc, reachable))
                return nullptr;
        }
        return finish();
    }

private:
    using kind_t = entry_t::kind_t;

    std::uint32_t here() const { return static_cast<std::uint32_t>(out_.code.size()); }

    std::uint32_t typed_height() const {
        std::uint32_t height = 0;
        for (const entry_t& e : image_)
            height += e.kind != kind_t::constant;
        return height;
    }

    std::uint32_t root(std::uint32_t g) {
        while (groups_[g].parent != g)
            g = groups_[g].parent;
        return g;
    }

    kind_t kind_of(const entry_t& e) {
        if (e.kind != kind_t::open)
            return e.kind;
        const group_t& g = groups_[root(e.group)];
        return g.resolved ? g.kind : kind_t::open;
    }

    /// Gives the open reads of group `g` the type `kind` (number or boolean).
    bool resolve(std::uint32_t g, kind_t kind) {
        group_t& r = groups_[root(g)];
        if (r.resolved)
            return r.kind == kind;
        r.resolved = true;
        r.kind = kind;
        for (std::uint32_t s = r.first_site; s != none; s = sites_[s].next)
            out_.code[sites_[s].instruction].kind =
                kind == kind_t::boolean ? value_kind_t::boolean : value_kind_t::number;
        return true;
    }

    /// Makes `e` a value of `kind`; false when it is of another type.
    bool require(const entry_t& e, kind_t kind) {
        const kind_t k = kind_of(e);
        if (k == kind_t::open)
            return resolve(e.group, kind);
        return k == kind;
    }

    /// Makes `e` a number or a boolean (a number when it is open); false for a constant.
    bool require_typed(const entry_t& e) {
        const kind_t k = kind_of(e);
        if (k == kind_t::open)
            return resolve(e.group, kind_t::number);
        return k != kind_t::constant;
    }

    std::uint32_t new_group(std::uint32_t site) {
        group_t g;
        g.parent = static_cast<std::uint32_t>(groups_.size());
        g.first_site = g.last_site = static_cast<std::uint32_t>(sites_.size());
        sites_.push_back({site, none});
        groups_.push_back(g);
        return g.parent;
    }

    /// Two images meeting at a jump target must hold the same kinds at the same slots.
    bool merge(const std::vector<entry_t>& other) {
        if (other.size() != image_.size())
            return false;
        for (std::size_t i = 0; i < other.size(); ++i) {
            const entry_t& x = image_[i];
            const entry_t& y = other[i];
            if (x.kind == kind_t::constant || y.kind == kind_t::constant) {
                if (x.kind != y.kind || x.constant != y.constant)
                    return false;
                continue;
            }
            if (x.slot != y.slot || x.literal != y.literal ||
                (x.literal && std::memcmp(&x.number, &y.number, sizeof x.number) != 0))
                return false;
            const kind_t kx = kind_of(x);
            const kind_t ky = kind_of(y);
            if (kx == kind_t::open && ky == kind_t::open) {
                const std::uint32_t rx = root(x.group);
                const std::uint32_t ry = root(y.group);
                if (rx != ry) {
                    groups_[ry].parent = rx;
                    sites_[groups_[rx].last_site].next = groups_[ry].first_site;
                    groups_[rx].last_site = groups_[ry].last_site;
                }
            } else if (kx == kind_t::open) {
                if (!resolve(x.group, ky))
                    return false;
            } else if (ky == kind_t::open) {
                if (!resolve(y.group, kx))
                    return false;
            } else if (kx != ky) {
                return false;
            }
        }
        return true;
    }

    void record_join(std::uint32_t target, const std::vector<entry_t>& image) {
        join_t& j = joins_[target];
        if (!j.present) {
            j.present = true;
            j.image = image;
        } else {
            // A second jump to the same target: keep one image, typed alike. `image` is
            // usually `image_` itself, so it is copied before `image_` is replaced.
            const std::vector<entry_t> incoming = image;
            std::vector<entry_t> saved = std::move(image_);
            image_ = j.image;
            const bool ok = merge(incoming);
            j.image = std::move(image_);
            image_ = std::move(saved);
            if (!ok)
                failed_ = true;
        }
    }

    number_instruction_t& emit(number_op_t op, std::uint32_t d) {
        number_instruction_t in;
        in.op = op;
        in.d = static_cast<std::uint16_t>(d);
        out_.code.push_back(in);
        return out_.code.back();
    }

    bool push_typed(kind_t kind, std::uint32_t group = 0) {
        entry_t e;
        e.kind = kind;
        e.slot = typed_height();
        e.group = group;
        if (e.slot >= number_program_t::max_slots)
            return false;
        image_.push_back(e);
        return true;
    }

    /// Writes a literal entry's number to its slot.
    void materialise(entry_t& e) {
        if (!e.literal)
            return;
        emit(number_op_t::number, e.slot).number = e.number;
        e.literal = false;
    }

    std::uint32_t bail_out(std::uint32_t resume) {
        pending_bail_out_t b;
        b.resume = resume;
        b.image_begin = static_cast<std::uint32_t>(bail_out_images_.size());
        b.image_count = static_cast<std::uint32_t>(image_.size());
        b.levels_begin = static_cast<std::uint32_t>(bail_out_levels_.size());
        b.levels_count = static_cast<std::uint32_t>(levels_.size());
        bail_out_images_.insert(bail_out_images_.end(), image_.begin(), image_.end());
        bail_out_levels_.insert(bail_out_levels_.end(), levels_.begin(), levels_.end());
        bail_outs_.push_back(b);
        return static_cast<std::uint32_t>(bail_outs_.size() - 1);
    }

    void fix_jump(std::uint32_t target) { jumps_.push_back({here() - 1, target}); }

    /// Appends `op` with constant `k` to the last instruction when that wrote slot `d` and
    /// nothing jumps between the two.
    bool fuse(number_op_t op, std::uint32_t d, double k) {
        if (out_.code.empty() || here() == join_position_)
            return false;
        number_instruction_t& last = out_.code.back();
        if (last.d != d || !produces_in_place(last.op))
            return false;
        if (last.post1 == number_op_t::none) {
            last.post1 = op;
            last.k1 = k;
            return true;
        }
        if (last.post2 == number_op_t::none) {
            last.post2 = op;
            last.k2 = k;
            return true;
        }
        return false;
    }

    /// Operations that leave their result in their slot `d` (and so may take posts).
    static bool produces_in_place(number_op_t op) {
        return op != number_op_t::end && op != number_op_t::and_ && op != number_op_t::or_ &&
               op != number_op_t::branch_false && op != number_op_t::jump;
    }

    static number_op_t binary_op(opcode_t op, bool constant) {
        const int offset = static_cast<int>(op) - static_cast<int>(opcode_t::add);
        const number_op_t first = constant ? number_op_t::add_k : number_op_t::add;
        return static_cast<number_op_t>(static_cast<int>(first) + offset);
    }

    static bool is_comparison(opcode_t op) { return op >= opcode_t::less; }

    /// A call whose arguments are the top `count` entries (`pairs`: key, value pairs).
    bool call(const std::vector<instruction_t>& code, std::size_t function_pc,
              call_site_t::form_t form, std::size_t count) {
        if (function_pc >= code.size() || code[function_pc].op != opcode_t::function ||
            joins_[function_pc].present)
            return false;
        const instruction_t& f = code[function_pc];
        const bool pairs = form != call_site_t::form_t::positional;
        const std::size_t taken = pairs ? 2 * count : count;
        if (taken > image_.size() || (!levels_.empty() && image_.size() - taken < levels_.back()))
            return false;
        call_site_t site;
        site.form = form;
        site.function = f.a;
        site.name = v_.functions[f.a];
        const machine_detail::machine_tables_t& tables = machine_detail::tables();
        if (form == call_site_t::form_t::named) {
            if (const machine_detail::named_builtin_t* b = tables.named.find(site.name.c_str()))
                site.named_builtin = *b;
        } else if (const machine_detail::unnamed_builtin_t* b =
                       tables.unnamed.find(site.name.c_str())) {
            site.unnamed_builtin = *b;
        }
        const std::size_t first = image_.size() - taken;
        const std::size_t arguments_begin = out_.arguments.size();
        const std::size_t keys_begin = out_.keys.size();
        for (std::size_t i = first; i < image_.size(); ++i) {
            const entry_t& e = image_[i];
            if (pairs && (i - first) % 2 == 0) {
                if (e.kind != kind_t::constant || !holds<name_t>(*v_.constants[e.constant]))
                    return false;
                out_.keys.push_back(v_.constants[e.constant]->checked_value<name_t>());
                continue;
            }
            stack_entry_t argument;
            if (e.literal) {
                argument.source = stack_entry_t::source_t::number_literal;
                argument.number = e.number;
            } else if (e.kind == kind_t::constant) {
                argument.source = stack_entry_t::source_t::constant;
                argument.index = e.constant;
            } else {
                if (!require_typed(e))
                    return false;
                argument.source = kind_of(e) == kind_t::boolean ? stack_entry_t::source_t::boolean
                                                                : stack_entry_t::source_t::number;
                argument.index = e.slot;
            }
            out_.arguments.push_back(argument);
        }
        // The lists are laid out in the program's block once it is made.
        site.arguments.count = out_.arguments.size() - arguments_begin;
        site.keys.count = out_.keys.size() - keys_begin;
        out_.argument_begins.push_back(static_cast<std::uint32_t>(arguments_begin));
        out_.key_begins.push_back(static_cast<std::uint32_t>(keys_begin));
        site.positions_begin = out_.program.positions;
        out_.program.positions += static_cast<std::uint32_t>(site.arguments.count);
        image_.resize(first);

        const std::uint32_t bail = bail_out(static_cast<std::uint32_t>(function_pc + 1));
        const std::uint32_t slot = typed_height();
        number_instruction_t& in = emit(number_op_t::call, slot);
        in.a = static_cast<std::uint32_t>(out_.calls.size());
        in.b = bail;
        in.level = static_cast<std::uint16_t>(levels_.size());
        out_.program.has_calls = true;
        out_.calls.push_back(std::move(site));
        return push_typed(kind_t::open, new_group(here() - 1));
    }

    bool step(const std::vector<instruction_t>& code, std::size_t& pc, bool& reachable) {
        const instruction_t& in = code[pc];
        switch (in.op) {
        case opcode_t::end: {
            if (image_.size() != 1 || !levels_.empty() || !require_typed(image_.back()))
                return false;
            materialise(image_.back());
            number_instruction_t& end = emit(number_op_t::end, 0);
            end.kind = kind_of(image_.back()) == kind_t::boolean ? value_kind_t::boolean
                                                                 : value_kind_t::number;
            end_ = here() - 1;
            reachable = false;
            return true;
        }
        case opcode_t::push: {
            const any_regular_t& c = *v_.constants[in.a];
            if (holds<bool>(c)) {
                emit(number_op_t::boolean, typed_height()).a = c.checked_value<bool>() ? 1 : 0;
                return push_typed(kind_t::boolean);
            }
            entry_t e;
            e.kind = kind_t::constant;
            e.constant = in.a;
            image_.push_back(e);
            return true;
        }
        case opcode_t::push_number:
            if (!push_typed(kind_t::number))
                return false;
            image_.back().literal = true;
            image_.back().number = in.number;
            return true;
        case opcode_t::variable: {
            const std::uint32_t bail = bail_out(static_cast<std::uint32_t>(pc + 1));
            number_instruction_t& v = emit(number_op_t::variable, typed_height());
            v.a = in.a;
            v.b = bail;
            v.level = static_cast<std::uint16_t>(levels_.size());
            return push_typed(kind_t::open, new_group(here() - 1));
        }
        case opcode_t::not_:
        case opcode_t::negate: {
            const kind_t want = in.op == opcode_t::not_ ? kind_t::boolean : kind_t::number;
            if (image_.empty() || !require(image_.back(), want))
                return false;
            materialise(image_.back());
            emit(in.op == opcode_t::not_ ? number_op_t::not_ : number_op_t::negate,
                 image_.back().slot);
            return true;
        }
        case opcode_t::equal:
        case opcode_t::not_equal:
            return equality(in.op == opcode_t::equal);
        case opcode_t::and_:
        case opcode_t::or_: {
            if (image_.empty() || !require(image_.back(), kind_t::boolean))
                return false;
            emit(in.op == opcode_t::and_ ? number_op_t::and_ : number_op_t::or_,
                 image_.back().slot);
            fix_jump(in.a);
            record_join(in.a, image_);
            image_.pop_back();
            return !failed_;
        }
        case opcode_t::branch_false: {
            if (image_.empty() || !require(image_.back(), kind_t::boolean))
                return false;
            emit(number_op_t::branch_false, image_.back().slot);
            fix_jump(in.a);
            image_.pop_back();
            record_join(in.a, image_);
            return !failed_;
        }
        case opcode_t::jump:
            emit(number_op_t::jump, 0);
            fix_jump(in.a);
            record_join(in.a, image_);
            reachable = false;
            return !failed_;
        case opcode_t::enter:
            levels_.push_back(static_cast<std::uint32_t>(image_.size()));
            return true;
        case opcode_t::leave:
            if (levels_.empty() || image_.size() != levels_.back() + 1)
                return false;
            materialise(image_.back());
            levels_.pop_back();
            return true;
        case opcode_t::lazy_boolean:
            return !image_.empty() && require(image_.back(), kind_t::boolean);
        case opcode_t::array:
            if (!call(code, pc + 1, call_site_t::form_t::positional, in.a))
                return false;
            pc += 1;
            return true;
        case opcode_t::dictionary:
            if (pc + 1 < code.size() && code[pc + 1].op == opcode_t::array && code[pc + 1].a == 1 &&
                !joins_[pc + 1].present) {
                if (!call(code, pc + 2, call_site_t::form_t::positional_dictionary, in.a))
                    return false;
                pc += 2;
                return true;
            }
            if (!call(code, pc + 1, call_site_t::form_t::named, in.a))
                return false;
            pc += 1;
            return true;
        case opcode_t::index:
        case opcode_t::function:
            return false;
        default: // the binary numeric operators
            return arithmetic(in);
        }
    }

    bool arithmetic(const instruction_t& in) {
        const std::size_t operands = in.constant_operand ? 1 : 2;
        if (image_.size() < operands)
            return false;
        for (std::size_t i = image_.size() - operands; i < image_.size(); ++i)
            if (!require(image_[i], kind_t::number))
                return false;
        for (std::size_t i = image_.size() - operands; i < image_.size(); ++i)
            materialise(image_[i]);
        const std::uint32_t d = image_[image_.size() - operands].slot;
        const number_op_t op = binary_op(in.op, in.constant_operand);
        if (!in.constant_operand || !fuse(op, d, in.number))
            emit(op, d).number = in.number;
        image_.resize(image_.size() - operands);
        return push_typed(is_comparison(in.op) ? kind_t::boolean : kind_t::number);
    }

    bool equality(bool equal) {
        if (image_.size() < 2)
            return false;
        entry_t& top = image_.back();
        if (top.literal && require(image_[image_.size() - 2], kind_t::number)) {
            // The right-hand side is a number literal: compare with it directly.
            const double number = top.number;
            entry_t& a = image_[image_.size() - 2];
            materialise(a);
            const number_op_t op = equal ? number_op_t::equal_k : number_op_t::not_equal_k;
            if (!fuse(op, a.slot, number))
                emit(op, a.slot).number = number;
            image_.resize(image_.size() - 2);
            return push_typed(kind_t::boolean);
        }
        materialise(image_[image_.size() - 2]);
        materialise(image_.back());
        const entry_t a = image_[image_.size() - 2];
        const entry_t b = image_.back();
        kind_t ka = kind_of(a);
        kind_t kb = kind_of(b);
        if (ka == kind_t::constant || kb == kind_t::constant)
            return false;
        if (ka == kind_t::open && kb == kind_t::open) {
            if (!resolve(a.group, kind_t::number) || !resolve(b.group, kind_t::number))
                return false;
        } else if (ka == kind_t::open) {
            if (!resolve(a.group, kb))
                return false;
        } else if (kb == kind_t::open) {
            if (!resolve(b.group, ka))
                return false;
        } else if (ka != kb) {
            return false;
        }
        ka = kind_of(a);
        number_op_t op = equal ? number_op_t::equal_number : number_op_t::not_equal_number;
        if (ka == kind_t::boolean)
            op = equal ? number_op_t::equal_boolean : number_op_t::not_equal_boolean;
        emit(op, a.slot);
        image_.resize(image_.size() - 2);
        return push_typed(kind_t::boolean);
    }

    /// Marks a program that reads one number and scales and offsets it.
    void scale_single_variable() {
        if (out_.code.size() != 2 || out_.code[0].op != number_op_t::variable ||
            out_.code[0].kind != value_kind_t::number)
            return;
        const number_instruction_t& v = out_.code[0];
        const std::pair<number_op_t, double> posts[2] = {{v.post1, v.k1}, {v.post2, v.k2}};
        for (int i = 0; i < 2; ++i) {
            double& scale = out_.program.scale[2 * i];
            double& offset = out_.program.scale[2 * i + 1];
            switch (posts[i].first) {
            case number_op_t::none:
                break;
            case number_op_t::add_k:
                offset = posts[i].second;
                break;
            case number_op_t::subtract_k:
                offset = -posts[i].second;
                break;
            case number_op_t::multiply_k:
                scale = posts[i].second;
                break;
            default:
                return;
            }
        }
        out_.program.scaled_number_variable = true;
    }

    stack_entry_t final_entry(const entry_t& e) {
        stack_entry_t s;
        if (e.literal) {
            s.source = stack_entry_t::source_t::number_literal;
            s.number = e.number;
            return s;
        }
        if (e.kind == kind_t::constant) {
            s.source = stack_entry_t::source_t::constant;
            s.index = e.constant;
            return s;
        }
        s.source = kind_of(e) == kind_t::boolean ? stack_entry_t::source_t::boolean
                                                 : stack_entry_t::source_t::number;
        s.index = e.slot;
        return s;
    }

    const number_draft_t* finish() {
        if (failed_ || end_ == none)
            return nullptr;
        for (const auto& [at, target] : jumps_) {
            if (target >= positions_.size() || positions_[target] == none)
                return nullptr;
            out_.code[at].a = positions_[target];
        }
        out_.entries.reserve(out_.entries.size() + bail_out_images_.size());
        out_.level_bases.reserve(out_.level_bases.size() + bail_out_levels_.size());
        out_.bail_outs.reserve(out_.bail_outs.size() + bail_outs_.size());
        for (const pending_bail_out_t& b : bail_outs_) {
            bail_out_t out;
            out.resume = b.resume;
            out.entries_begin = static_cast<std::uint32_t>(out_.entries.size());
            out.entries_count = b.image_count;
            for (std::uint32_t i = 0; i < b.image_count; ++i)
                out_.entries.push_back(final_entry(bail_out_images_[b.image_begin + i]));
            out.levels_begin = static_cast<std::uint32_t>(out_.level_bases.size());
            out.levels_count = b.levels_count;
            out_.level_bases.insert(out_.level_bases.end(),
                                    bail_out_levels_.begin() + b.levels_begin,
                                    bail_out_levels_.begin() + b.levels_begin + b.levels_count);
            out_.bail_outs.push_back(out);
        }
        scale_single_variable();
        return &out_;
    }

    const value_draft_t& v_;
    number_draft_t& out_;
    std::vector<entry_t>& image_;
    std::vector<std::uint32_t>& levels_;
    std::vector<join_t>& joins_;
    std::vector<std::uint32_t>& positions_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& jumps_;
    std::vector<group_t>& groups_;
    std::vector<site_t>& sites_;
    std::vector<pending_bail_out_t>& bail_outs_;
    std::vector<entry_t>& bail_out_images_;
    std::vector<std::uint32_t>& bail_out_levels_;
    std::uint32_t end_ = none;
    /// The instruction index that a jump target maps to, last seen.
    std::uint32_t join_position_ = none;
    bool failed_ = false;
};

} // namespace

namespace {

/// The calling thread's working lists. Reached through a call, so that the translation holds
/// their address rather than finding the thread's storage anew after each call it makes.
[[gnu::noinline]] working_lists_t& thread_lists() {
    thread_local working_lists_t lists;
    return lists;
}

} // namespace

const number_draft_t* translate_numbers(const value_draft_t& v) {
    return number_translator_t(v, thread_lists()).translate();
}

} // namespace compiled_detail

} // namespace version_1
} // namespace velmor
