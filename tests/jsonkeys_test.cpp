// The duplicate-key scan that settings files pass before their keys are read.
#include "compose/jsonkeys.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonKeys, FindsTheFirstKeyAnObjectNamesTwice)
{
    struct Case {
        const char *json;
        std::optional<QString> duplicate;
    } cases[] = {
        {R"({"rb1":"yes","rb1":true})", "rb1"},
        {R"({"rb1":true})", std::nullopt},
        {R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})", std::nullopt},   // one key per object
        {R"({"a":{"x":1, "y":2, "x" : 3}})", "x"},   // at any depth
        {R"({"a":[{"k":1,"k":2}]})", "k"},
        {R"({"rb1":1,"r\u00621":2})", "rb1"},   // the same key escaped
        {R"({"a\"b":1,"a\"b":2})", "a\"b"},
        {R"({"\ud83d\ude00":1,"😀":2})", "😀"},
        {R"({"a\\":1,"a":2})", std::nullopt},   // a backslash is part of the key
        {R"({"a":"b:","b":"a"})", std::nullopt},   // values that look like keys
        {R"({"x":"a", "y":"a" })", std::nullopt},
        {R"(["a","a"])", std::nullopt},
        {"{\"mmozidingyi\": \"<p class=\\\"x\\\">\" ,\n \"mmozidingyi\" : \"\"}", "mmozidingyi"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstDuplicateKey(c.json), c.duplicate) << c.json;
}

}   // namespace
