/*
 * Checks the text that serialize_value writes and how it treats the stream it is given: its flags,
 * its error state and a format object attached to it. The tests attach a format by storing its
 * address in the stream's pword slot at format_slot_index(), after which values go to that object.
 */
#include "script/serializable_t.hpp"

#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/token_stream.hpp"

namespace velmor {
namespace {

using test::value;

// Uses a new stream each time, so the text shows default flags and no attached format.
std::string text_of(const any_regular_t& v) {
    std::ostringstream out;
    serialize_value(out, v);
    return out.str();
}

TEST(Serialization, DefaultTextOfEveryType) {
    // Default flags print booleans as 1 and 0 and keep six significant digits, hence 1.23457e+06.
    // Dictionary entries come out in key order, and nothing separates elements: [ 1 @x [ 2 3 ] ]
    // becomes 1x23.
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "0.5"},
        {"1234567", "1.23457e+06"},
        {"-2", "-2"},
        {"true", "1"},
        {"false", "0"},
        {"empty", "empty"},
        {"@abc", "abc"},
        {"\"\"", ""},
        {"[ ]", ""},
        {"{ }", ""},
        {"{ @b 2 @a 1 }", "a1b2"},
        {"[ 1 @x [ 2 3 ] ]", "1x23"},
        {"[ { @z \"q\" @y [ true ] } empty ]", "y1zqempty"},
    };
    for (const auto& [tokens_text, expected] : cases) {
        SCOPED_TRACE(tokens_text);
        EXPECT_EQ(text_of(value(tokens_text)), expected);
    }
    EXPECT_EQ(text_of(any_regular_t(string_t("a\"b"))), "a\"b");
    // a string is written up to its first NUL
    EXPECT_EQ(text_of(any_regular_t(string_t("ab\0cd", 5))), "ab");
}

TEST(Serialization, FollowsTheStreamsFlags) {
    std::ostringstream out;
    out << std::boolalpha << std::fixed;
    out.precision(2);
    serialize_value(out, any_regular_t(true));
    out << ' ';
    serialize_value(out, any_regular_t(0.5));
    EXPECT_EQ(out.str(), "true 0.50");
}

TEST(Serialization, ABadStreamIsNotWritten) {
    std::ostringstream out;
    out.setstate(std::ios_base::failbit);
    serialize_value(out, value("[ 1 2 ]"));
    out.clear();
    EXPECT_EQ(out.str(), "");
}

/// Records the structure a format object receives.
class recording_format : public stream_format_t {
public:
    std::string log;
    void open_group(std::ostream&, const char* identity) override {
        log += std::string("group") + identity + "(";
    }
    void close_group(std::ostream&) override { log += ")"; }
    void open_sequence(std::ostream&) override { log += "<"; }
    void close_sequence(std::ostream&) override { log += ">"; }
    void write_atom(std::ostream&, const any_regular_t& v) override {
        // A separate stream has an empty format slot. Writing to the one passed in would find this
        // object again and recurse without end.
        std::ostringstream plain;
        serialize_value(plain, v);
        log += "atom:" + plain.str();
    }
    void close_atom(std::ostream&) override { log += ";"; }
};

TEST(Serialization, AFormatObjectReceivesAtoms) {
    recording_format format;
    std::ostringstream out;
    // The slot holds a plain pointer, so the format must outlive its use; declaring it before the
    // stream ensures that.
    out.pword(format_slot_index()) = &format;
    serialize_value(out, value("[ 1 2 ]"));
    // an array reaches the format object whole, as one atom
    EXPECT_EQ(format.log, "atom:12;");
    format.log.clear();
    write_value_atom(out, any_regular_t(3.0));
    // No ";" here, unlike above: write_value_atom calls write_atom without close_atom.
    EXPECT_EQ(format.log, "atom:3");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(format_slot_index(), format_slot_index());
    std::ostringstream fresh;
    EXPECT_EQ(fresh.pword(format_slot_index()), nullptr);
}

/// Fails inside the writer step, as an allocation failure or any other error.
class failing_format : public stream_format_t {
public:
    bool allocation = false;
    void write_atom(std::ostream&, const any_regular_t&) override {
        if (allocation)
            throw std::bad_alloc();
        throw std::runtime_error("format failed");
    }
};

TEST(Serialization, ErrorsInsideAWriterBecomeStreamState) {
    failing_format format;
    {
        std::ostringstream out;
        out.pword(format_slot_index()) = &format;
        EXPECT_NO_THROW(serialize_value(out, any_regular_t(1.0)));
        EXPECT_TRUE(out.fail());
        // fail() is true for badbit as well, so this check is what shows that an ordinary error
        // sets failbit alone. An allocation failure sets badbit, as the next block expects.
        EXPECT_FALSE(out.bad());
    }
    {
        format.allocation = true;
        std::ostringstream out;
        out.pword(format_slot_index()) = &format;
        EXPECT_NO_THROW(serialize_value(out, any_regular_t(1.0)));
        EXPECT_TRUE(out.bad());
    }
    {
        format.allocation = false;
        std::ostringstream out;
        // With failbit in the exception mask the error reaches the caller, and the stream is still
        // marked as failed.
        out.exceptions(std::ios_base::failbit);
        out.pword(format_slot_index()) = &format;
        EXPECT_THROW(serialize_value(out, any_regular_t(1.0)), std::runtime_error);
        EXPECT_TRUE(out.fail());
    }
}

} // namespace
} // namespace velmor
