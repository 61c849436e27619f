/*
 * Pins how a partner's game list is read from JSON or from HTML into the same WebAdInfo. Input
 * that is malformed, cut short or oversized yields an empty list rather than an error, so a caller
 * only has to look at Items. The parser functions are static, and no game is needed to run them.
 */
#include "framework/webview/OrvaneAdMsgParser.h"

#include <gtest/gtest.h>

#include <string>

using com::quenby::loomcraft::webview::OrvaneAdMsgParser;
using com::quenby::loomcraft::webview::WebAdInfo;

namespace {

TEST(OrvaneAdMsgParser, JsonIsReadOnlyWhenItStartsWithABrace) {
    const WebAdInfo info =
        OrvaneAdMsgParser::ParseJson(R"({"Items":[{"Link":"https://g/1","Image":"https://g/1.png"}]})");
    ASSERT_EQ(info.Items.size(), 1u);
    EXPECT_EQ(info.Items[0], (WebAdInfo::AdItem{"https://g/1", "https://g/1.png"}));
    // One leading space is enough to have the text refused, although the JSON after it is valid.
    EXPECT_TRUE(OrvaneAdMsgParser::ParseJson(R"( {"Items":[{"Link":"a","Image":"b"}]})").Items.empty());
    EXPECT_TRUE(OrvaneAdMsgParser::ParseJson(R"({"Items":[)").Items.empty());
    EXPECT_EQ(OrvaneAdMsgParser::ParseJson("{}").Layout, "layout_normal");
    EXPECT_TRUE(
        OrvaneAdMsgParser::ParseJson("{\"Items\":[" + std::string(70 * 1024, ' ') + "]}").Items.empty());
}

TEST(OrvaneAdMsgParser, HtmlAnchorsGiveTheLinkAndThePictureOnThePartnersSite) {
    const WebAdInfo info = OrvaneAdMsgParser::ParseHtml(
        "<div>\r\n<a href=\"https://g/1\" class=\"x\"><img src=\"/img/1.png\"></a>\n"
        "<a href=\"https://g/2\"><img alt=\"none\"></a>"  // no picture: skipped
        "<a class=\"x\"><img src=\"/img/3.png\"></a>"     // no link: skipped
        "<a href=\"market://details?id=g4\">\n<img src=\"/img/\n4.png\"></a></div>");
    // Of four anchors the first and last have both a link and a picture. In the last, the line
    // break inside "/img/\n4.png" is dropped before the site is put in front, while its market
    // link stays as written.
    ASSERT_EQ(info.Items.size(), 2u);
    EXPECT_EQ(info.Items[0], (WebAdInfo::AdItem{"https://g/1", "https://www.quenby.com/img/1.png"}));
    EXPECT_EQ(info.Items[1],
              (WebAdInfo::AdItem{"market://details?id=g4", "https://www.quenby.com/img/4.png"}));
}

TEST(OrvaneAdMsgParser, HostileHtmlIsBounded) {
    std::string many;
    for (int i = 0; i < 500; ++i)
        many += "<a href=\"https://g/" + std::to_string(i) + "\"><img src=\"/p.png\"></a>";
    // All 500 anchors are well formed, so only the cap limits the result.
    EXPECT_EQ(OrvaneAdMsgParser::ParseHtml(many).Items.size(), WebAdInfo::kMaxItems);
    EXPECT_TRUE(OrvaneAdMsgParser::ParseHtml(std::string(60 * 1024, '<') + "<a ").Items.empty());
    EXPECT_TRUE(OrvaneAdMsgParser::ParseHtml(std::string(100 * 1024, 'a')).Items.empty());
    EXPECT_TRUE(OrvaneAdMsgParser::ParseHtml("<a href=\"x\"><img src=\"y\">").Items.empty())
        << "never closed";
}

}  // namespace
