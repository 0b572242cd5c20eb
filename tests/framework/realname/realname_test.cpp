#include <gtest/gtest.h>

#include <string>

#include "framework/realname/MD5Helper.h"
#include "framework/realname/RealNameClient.h"

namespace {

TEST(MD5HelperTest, DigestsOfKnownTexts) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"中文设备", "253893a2897e3f3b6c1a41b43abb6baa"},  // UTF-8 bytes
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},  // a whole block of padding
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const Case& c : cases) EXPECT_EQ(MD5Helper::Md5Sum(c.text), c.digest) << "'" << c.text << "'";
}

TEST(RealNameClientTest, ReportBodyKeepsItsMemberOrderAndTypes) {
    EXPECT_EQ(RealNameClient::WriteJson(1, "1798632000", 0, 2, "abc", ""),
              R"({"list":[{"no":1,"si":"1798632000","bt":0,"ct":2,"di":"abc","pi":""}]})");
    // Texts are escaped, never spliced in.
    EXPECT_EQ(RealNameClient::WriteJson(1, "s\"i", 1, 0, "d", "p\\"),
              R"({"list":[{"no":1,"si":"s\"i","bt":1,"ct":0,"di":"d","pi":"p\\"}]})");
}

}  // namespace
