/*
 * Checks the content server's static helpers without any network: which base addresses are taken,
 * how a path becomes a full address, and how the text of a list splits into rows. A test sets the
 * base before it asks for an address, while parsing needs no base at all.
 */
#include "services/DeveloperContentServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DeveloperContentServerTest : public ::testing::Test {
  protected:
    // The base is static and outlives the test, so an address left behind would keep the server
    // switched on for the next one.
    void TearDown() override { DeveloperContentServer::SetBase(""); }
};

TEST_F(DeveloperContentServerTest, OnlyAWebAddressSwitchesTheServerOn) {
    struct Case {
        const char* given;
        const char* base;
    };
    for (const Case& c : {Case{"https://cdn.example/", "https://cdn.example"},
                          Case{"http://10.0.0.2:8080", "http://10.0.0.2:8080"}, Case{"", ""},
                          Case{"ftp://cdn.example", ""}, Case{"file:///etc", ""},
                          Case{"javascript:alert(1)", ""}, Case{"cdn.example", ""}, Case{"http://", ""}}) {
        DeveloperContentServer::SetBase(c.given);
        EXPECT_EQ(DeveloperContentServer::Base(), c.base) << c.given;
        EXPECT_EQ(DeveloperContentServer::Enabled(), *c.base != '\0') << c.given;
    }
}

TEST_F(DeveloperContentServerTest, TheGamesFolderAndTheSupportPage) {
    EXPECT_EQ(DeveloperContentServer::Url("/news.csv"), "") << "no server, no address";
    EXPECT_EQ(DeveloperContentServer::SupportUrl(), "");
    DeveloperContentServer::SetBase("http://cdn.example");
    EXPECT_EQ(DeveloperContentServer::Url("/news.csv"), "http://cdn.example/ad_jisya/48/news.csv");
    EXPECT_EQ(DeveloperContentServer::SupportUrl(), "http://cdn.example/ad_jisya//48/support.html");
}

TEST_F(DeveloperContentServerTest, ListsSplitOnAnyLineEndAndOnCommasWithoutQuoting) {
    // A lone \r ends a line as \r\n and \n do, and the blank line before "fourth" gives no row.
    // Quotes are ordinary characters, so "y,z" becomes two cells that keep one quote each; a
    // trailing comma adds an empty last cell.
    const auto rows = DeveloperContentServer::ParseList("id-1,a\r\nsecond line,x,\"y,z\"\rthird\n\nfourth,");
    ASSERT_TRUE(rows.has_value());
    using Row = std::vector<std::string>;
    EXPECT_EQ(*rows, (DeveloperContentServer::Rows{Row{"id-1", "a"}, Row{"second line", "x", "\"y", "z\""},
                                                   Row{"third"}, Row{"fourth", ""}}));
    EXPECT_TRUE(DeveloperContentServer::ParseList("")->empty());
}

TEST_F(DeveloperContentServerTest, MoreThanAHundredLinesIsNotAList) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "line\n";
    EXPECT_EQ(DeveloperContentServer::ParseList(text)->size(), 100u);
    // The 101st line needs no line end to count, and it voids the whole list instead of being cut
    // off.
    EXPECT_FALSE(DeveloperContentServer::ParseList(text + "one more").has_value());
}

}  // namespace
