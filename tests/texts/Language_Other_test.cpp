/*
 * Checks the game's text table: the shape of its grids, which rows are empty, exact wordings,
 * reads outside a grid and the writing rules of each language. A text is read as grid(row,
 * column), where the column is the language. GridOf turns a grid id into a grid, ForEachText walks
 * one language through the whole table, and CodePoints splits UTF-8 into characters for the Thai
 * and glyph checks. Many checks rest on fixed row numbers, so inserting or removing a row in the
 * table breaks them here as it would for the readers.
 */
#include "texts/Language_Other.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextScript.h"
#include "tests/common/LogCapture.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Column numbers of the three languages, in the order the table stores them.
constexpr int kChinese = 0;
constexpr int kEnglish = 1;
constexpr int kThai = 2;

const Language_Grid& GridOf(Language_Grid_Id id) {
    // Built once, on the first call, with one grid per shape. The position in the vector is the
    // id's value, so ids have to run from 0 in the order of kLanguageGridShapes. The references
    // handed out stay valid because the vector is never changed afterwards.
    static const std::vector<Language_Grid> grids = [] {
        std::vector<Language_Grid> all;
        for (std::size_t g = 0; g < kLanguageGridShapes.size(); ++g) {
            all.emplace_back(static_cast<Language_Grid_Id>(g));
        }
        return all;
    }();
    return grids[static_cast<std::size_t>(id)];
}

TEST(Language_Other, ShippedAssetBuildsWithEveryGridInShape) {
    ASSERT_TRUE(Language_Other::Build());
    const Language_Table& table = Language_Other::Table();
    for (std::size_t g = 0; g < kLanguageGridShapes.size(); ++g) {
        const auto id = static_cast<Language_Grid_Id>(g);
        const int rows = kLanguageGridShapes[g].rows;
        SCOPED_TRACE(kLanguageGridShapes[g].name);
        // Tests both sides of each edge: the last row and column have a cell, one step further in
        // either direction has none. With 26 rows, row 25 is there and row 26 gives null.
        EXPECT_NE(table.Cell(id, rows - 1, kLanguageColumns - 1), nullptr);
        EXPECT_EQ(table.Cell(id, rows, 0), nullptr);
        EXPECT_EQ(table.Cell(id, 0, kLanguageColumns), nullptr);
    }
}

// The whole table: 25 grids, 362 rows, 2,534 cells. A grid whose row count drifts would move every
// reader's row numbers behind it.
TEST(Language_Other, HoldsTwentyFiveGridsOf362RowsInAll) {
    int rows = 0;
    for (const Language_Grid_Shape& shape : kLanguageGridShapes)
        rows += shape.rows;
    EXPECT_EQ(kLanguageGridShapes.size(), 25u);
    EXPECT_EQ(rows, 362);
    // 362 rows of 7 columns make 2,534, which ties the column count down as well.
    EXPECT_EQ(rows * kLanguageColumns, 2534);
    // Zoo0_Name has one row more than Zoo3_Name; its extra row 25 is listed further down among the
    // rows without text.
    EXPECT_EQ(Language_Other::Zoo0_Name.Rows(), 26);
    EXPECT_EQ(Language_Other::Zoo3_Name.Rows(), 25);
    EXPECT_EQ(Language_Other::Language_UI.Rows(), 33);
}

TEST(Language_Other, LanguageIdsWithoutALanguageReadEmptyEverywhere) {
    for (const Language_Grid_Shape& shape : kLanguageGridShapes) {
        // The element's distance from the start of the array is its grid id. This works because
        // the loop takes the shape by reference; the address of a copy would have no place in the
        // array.
        const Language_Grid& grid =
            GridOf(static_cast<Language_Grid_Id>(&shape - kLanguageGridShapes.data()));
        for (int row = 0; row < shape.rows; ++row) {
            // Columns from kLanguageSpokenColumns up exist in the table but belong to no language,
            // so they must read as empty strings.
            for (int column = kLanguageSpokenColumns; column < kLanguageColumns; ++column) {
                EXPECT_EQ(grid(row, column), "") << shape.name << " row " << row << " column " << column;
            }
        }
    }
}

// A row holds a text in every language or in none; only these rows are Chinese-only.
TEST(Language_Other, EveryRowIsTranslatedIntoAllThreeLanguagesOrEmptyInAll) {
    // Two places are exempt: rows 0 and 1 of Language_Tanka, and Language_Btn from row 25 on.
    const auto chineseOnly = [](std::string_view grid, int row) {
        return (grid == "Language_Tanka" && row <= 1) || (grid == "Language_Btn" && row >= 25);
    };
    for (const Language_Grid_Shape& shape : kLanguageGridShapes) {
        const Language_Grid& grid =
            GridOf(static_cast<Language_Grid_Id>(&shape - kLanguageGridShapes.data()));
        for (int row = 0; row < shape.rows; ++row) {
            SCOPED_TRACE(fmt::format("{} row {}", shape.name, row));
            // An exempt row is held to its exception: Chinese must be there and the other two must
            // be empty. Adding a translation therefore fails until the list above is changed.
            if (chineseOnly(shape.name, row)) {
                EXPECT_NE(grid(row, kChinese), "");
                EXPECT_EQ(grid(row, kEnglish), "");
                EXPECT_EQ(grid(row, kThai), "");
                continue;
            }
            // The capsules' counter word: English counts them bare ("1 ⇒ 2", not "1Machine ⇒ 2Machine").
            if (shape.name == std::string_view("Language_Tanka") && row == 4) {
                EXPECT_NE(grid(row, kChinese), "");
                EXPECT_EQ(grid(row, kEnglish), "");
                EXPECT_NE(grid(row, kThai), "");
                continue;
            }
            // English sets the expectation and the other two must agree with it, so a text missing
            // in a single language fails whichever language that is.
            const bool empty = grid(row, kEnglish).empty();
            EXPECT_EQ(grid(row, kChinese).empty(), empty);
            EXPECT_EQ(grid(row, kThai).empty(), empty);
        }
    }
}

struct EmptyRows {
    Language_Grid grid;
    std::vector<int> rows;
};

TEST(Language_Other, RowsWithoutTextAreEmptyInEveryLanguage) {
    // These rows hold no text but still take up their numbers, and dropping one would shift the
    // rows after it. A text added to one of them has to be taken off this list.
    const EmptyRows cases[] = {
        {Language_Other::Language_Tanka, {7, 8}},
        {Language_Other::Language_Name, {3}},
        {Language_Other::Language_Opning, {8, 9}},
        {Language_Other::Language_Tyuto, {0, 27, 28}},
        {Language_Other::Language_Message, {11, 12}},
        {Language_Other::Language_UI, {3, 4, 5, 32}},
        {Language_Other::Language_Kihon, {4, 5}},
        {Language_Other::Language_Game, {0, 4, 22, 23}},
        {Language_Other::Language_Sisetu, {5}},
        {Language_Other::Language_Eria, {4}},
        {Language_Other::Zoo0_Name, {25}},
        {Language_Other::Opning_Serifu, {7}},
        {Language_Other::End_Serifu, {2}},
    };
    for (const EmptyRows& c : cases) {
        for (int row : c.rows) {
            // Runs over the full width of the table, including the columns without a language.
            for (int column = 0; column < kLanguageColumns; ++column) {
                EXPECT_EQ(c.grid(row, column), "") << c.grid.Name() << " row " << row;
            }
        }
    }
}

struct Quoted {
    Language_Grid grid;
    int row;
    int column;
    std::string text;
};

// The game's own wording, odd spelling included, and the cells that screens put numbers beside.
TEST(Language_Other, KeepsTheGamesOwnWording) {
    // Compared byte for byte, so tidying up counts as a change: "Sound：" ends in a full-width
    // colon and "Music:" in a plain one, and both are meant to stay that way here.
    const Quoted cases[] = {
        {Language_Other::Language_Tanka, 0, kChinese, "个"},
        {Language_Other::Language_Tanka, 1, kChinese, "次"},
        {Language_Other::Language_Tanka, 2, kEnglish, "＄"},
        {Language_Other::Language_Tanka, 2, kThai, "฿"},
        {Language_Other::Language_Tanka, 4, kThai, "เครื่อง"},
        {Language_Other::Language_Tanka, 4, kEnglish, ""},
        {Language_Other::Language_Tanka, 5, kChinese, "捆："},
        {Language_Other::Language_Tanka, 6, kThai, "พลังกาย"},
        {Language_Other::Language_Btn, 2, kEnglish, "Close"},
        {Language_Other::Language_Btn, 22, kEnglish, "I don't know yet"},
        {Language_Other::Language_Btn, 25, kChinese, "联系我们"},
        {Language_Other::Language_Btn, 26, kChinese, "下载"},
        {Language_Other::Language_Name, 2, kEnglish, "？？？"},
        {Language_Other::Language_Opning, 7, kEnglish, "How much time has passed since then?"},
        {Language_Other::Language_Message, 3, kEnglish,
         "A salesperson has come.\n(You get money, but sometimes you have to watch an ad too)"},
        {Language_Other::Language_UI, 0, kEnglish, "Sound："},
        {Language_Other::Language_UI, 2, kEnglish, "Music:"},
        {Language_Other::Language_UI, 15, kEnglish, "Thaws needed for the next level:"},
        {Language_Other::Language_Kihon, 0, kEnglish, "Hello!\nAre you enjoying Mirelund?"},
        {Language_Other::Language_Game, 19, kEnglish, "Condition:"},
        {Language_Other::Zoo0_Zoo, 1, kEnglish, "Elephant"},
        {Language_Other::Zoo1_Zoo, 3, kEnglish, "Owl"},
        {Language_Other::Zoo3_Zoo, 0, kEnglish, "Whale・Dolphin"},
        {Language_Other::Zoo1_Name, 0, kEnglish, "Ocher♂"},
        {Language_Other::Kyugo_Name, 9, kEnglish, "Reindeer (part-timer)"},
        {Language_Other::End_Serifu, 0, kEnglish,
         "I finally found her.\nNow I'll finish what I couldn't say back then!\nNow, let's go back up to the "
         "surface."},
        {Language_Other::Level_Cup, 2, kEnglish,
         "The finest trophy, only for zoos whose animals reach ★5.\nCongratulations!"},
    };
    for (const Quoted& c : cases) {
        EXPECT_EQ(c.grid(c.row, c.column), c.text) << c.grid.Name() << " row " << c.row;
    }
}

// The number and its counter are simply joined. An empty cell leaves "3", while the Chinese cell
// makes "3个" or "3次".
TEST(Language_Other, CountersAfterANumberShowBareInEnglishAndThai) {
    for (int row : {0, 1}) {
        EXPECT_EQ("3" + Language_Other::Language_Tanka(row, kEnglish), "3");
        EXPECT_EQ("3" + Language_Other::Language_Tanka(row, kThai), "3");
    }
    EXPECT_EQ("3" + Language_Other::Language_Tanka(0, kChinese), "3个");
    EXPECT_EQ("3" + Language_Other::Language_Tanka(1, kChinese), "3次");
}

// Readers go by row number: rows that share their English still say different things in Chinese.
TEST(Language_Other, RowsSharingEnglishKeepTheirOwnChinese) {
    // Kihon rows 1 and 2 and Btn rows 1 and 17 read the same in English alone. Merging them for
    // that reason would lose one of the two Chinese texts.
    EXPECT_EQ(Language_Other::Language_Kihon(1, kEnglish), Language_Other::Language_Kihon(2, kEnglish));
    EXPECT_NE(Language_Other::Language_Kihon(1, kChinese), Language_Other::Language_Kihon(2, kChinese));
    EXPECT_EQ(Language_Other::Language_Btn(1, kEnglish), Language_Other::Language_Btn(17, kEnglish));
    EXPECT_NE(Language_Other::Language_Btn(1, kChinese), Language_Other::Language_Btn(17, kChinese));
}

struct OutOfRange {
    Language_Grid grid;
    int row;
    int column;
};

TEST(Language_Other, ReadOutsideAGridIsLoggedAndShowsNothing) {
    // Row 25 is inside this grid and merely empty, unlike row 25 of the other name grids below,
    // which lies outside.
    EXPECT_EQ(Language_Other::Zoo0_Name(25, kEnglish), "");
    // Covers both directions: a row past the end, a negative row, column 7 as the first past the
    // last one (6), and a negative column.
    const OutOfRange cases[] = {
        {Language_Other::Zoo1_Name, 25, kEnglish}, {Language_Other::Zoo2_Name, 25, kChinese},
        {Language_Other::Zoo3_Name, 25, kThai},    {Language_Other::Language_Btn, -1, kEnglish},
        {Language_Other::Level_Cup, 0, 7},         {Language_Other::Level_Cup, 0, -1},
    };
    for (const OutOfRange& c : cases) {
        // A new capture for each case keeps the earlier errors out, so exactly one line must come
        // from this single read.
        const testcommon::LogCapture errors{engine::LogLevel::Error};
        EXPECT_EQ(c.grid(c.row, c.column), "");
        ASSERT_EQ(errors.lines.size(), 1u) << c.grid.Name();
        // The message must name the grid and the position asked for, ending for example in "[0,
        // 7]" for column 7 of row 0.
        EXPECT_NE(errors.lines[0].find(fmt::format("{}[{}, {}]", c.grid.Name(), c.row, c.column)),
                  std::string::npos)
            << errors.lines[0];
    }
}

// Every cell of one language, with where it sits, for the checks on how the texts are written.
template <typename Check>
void ForEachText(int column, Check check) {
    // Empty cells are passed on too, so a check that looks at the first or last character has to
    // step over them itself. The second argument reads like "Language_Btn row 3" and goes into the
    // failure text.
    for (std::size_t g = 0; g < kLanguageGridShapes.size(); ++g) {
        const Language_Grid& grid = GridOf(static_cast<Language_Grid_Id>(g));
        for (int row = 0; row < grid.Rows(); ++row) {
            check(grid(row, column), fmt::format("{} row {}", grid.Name(), row));
        }
    }
}

// Turns UTF-8 into one value per character, so that neighbours can be compared as characters. The
// input has to be well-formed, because the lead byte alone decides how many bytes are read.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. The bytes E0 B8 81 give 0, then 0x38, then 0xE01, the Thai letter ก.
        char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

bool IsThaiConsonant(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E2E;
}
// Marks drawn above or below a consonant. U+0E33 is left out on purpose: it needs a consonant
// before it but cannot carry a mark, and this test also decides what a mark may be stacked on.
bool IsThaiMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}
// These vowels are stored and drawn before the consonant they belong to, so their check looks
// forward and not back.
bool IsThaiLeadingVowel(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

TEST(Language_Other, TextsCarryNoStrayWhitespaceOrEscapes) {
    for (int column = 0; column < kLanguageSpokenColumns; ++column) {
        ForEachText(column, [](const std::string& text, const std::string& where) {
            // Needed before front() and back(), which are undefined on an empty string.
            if (text.empty()) return;
            // Looks for a backslash followed by the letter n, an escape that was never turned into
            // a line break. Real line breaks inside a text are allowed.
            EXPECT_EQ(text.find("\\n"), std::string::npos) << where;
            EXPECT_EQ(text.find('\r'), std::string::npos) << where;
            EXPECT_EQ(text.find("  "), std::string::npos) << where;
            EXPECT_EQ(text.find(" \n"), std::string::npos) << where;
            EXPECT_NE(text.front(), ' ') << where;
            EXPECT_NE(text.back(), ' ') << where;
            EXPECT_NE(text.back(), '\n') << where;
        });
    }
}

TEST(Language_Other, ChineseUsesFullWidthPunctuation) {
    ForEachText(kChinese, [](const std::string& text, const std::string& where) {
        // The search goes byte by byte, yet it cannot hit the middle of a Chinese character: the
        // bytes of a multi-byte UTF-8 character are all 0x80 or above, and the listed signs are
        // below.
        EXPECT_EQ(text.find_first_of(",.!?;:()\""), std::string::npos) << where << ": " << text;
    });
}

// A vowel or tone mark needs a consonant (or a mark stacked on one) under it, and a leading vowel
// needs the consonant it is written before; otherwise the renderer draws a dotted circle.
TEST(Language_Other, ThaiMarksSitOnTheirConsonants) {
    ForEachText(kThai, [](const std::string& text, const std::string& where) {
        const std::u32string cps = CodePoints(text);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            // U+0E33 is added by hand because IsThaiMark does not include it.
            if (IsThaiMark(cps[i]) || cps[i] == 0x0E33) {
                ASSERT_GT(i, 0u) << where;
                // One step back is enough for stacked marks. In ที่ the tone mark follows a vowel
                // mark, and that vowel mark was itself checked against the consonant one turn
                // earlier.
                EXPECT_TRUE(IsThaiConsonant(cps[i - 1]) || IsThaiMark(cps[i - 1])) << where << " at " << i;
            }
            if (IsThaiLeadingVowel(cps[i])) {
                // A leading vowel at the very end of a text has nothing to stand before, and
                // stopping here also keeps the next line from reading past the end.
                ASSERT_LT(i + 1, cps.size()) << where;
                EXPECT_TRUE(IsThaiConsonant(cps[i + 1])) << where << " at " << i;
            }
        }
    });
}

// One word for one thing in a language: Thai deletes with "ลบ" (the button's word) and trails off with
// a single ellipsis character; Chinese lists with "、", not the Japanese middle dot.
TEST(Language_Other, EachLanguageWritesATermOneWay) {
    struct Avoided {
        int column;
        std::string fragment;
    };
    // Each entry is a spelling that must not occur in that language's column. The first is three
    // separate dots, which the single ellipsis character does not match.
    const Avoided cases[] = {{kThai, "..."}, {kThai, "ทิ้ง"}, {kChinese, "・"}};
    for (const Avoided& avoided : cases) {
        ForEachText(avoided.column, [&](const std::string& text, const std::string& where) {
            EXPECT_EQ(text.find(avoided.fragment), std::string::npos) << where << ": " << text;
        });
    }
}

// Every character of every text has a glyph in one of the game's faces: no box shows in its place.
TEST(Language_Other, EveryCharacterHasAGlyph) {
    for (engine::Script script : {engine::Script::Latin, engine::Script::Han, engine::Script::Thai}) {
        // Without the face for a script its characters could not be looked up, and that would say
        // something about the machine and not about the texts. The skip ends the whole test, even
        // if a single script is missing.
        if (!engine::FontLibrary::Get().Available(script)) GTEST_SKIP() << "a system face is not installed";
    }
    for (int column = 0; column < kLanguageSpokenColumns; ++column) {
        ForEachText(column, [](const std::string& text, const std::string& where) {
            for (char32_t c : CodePoints(text)) {
                // A line break ends a line and is not drawn, so no glyph is asked for.
                if (c == '\n') continue;
                // The face is picked for each character and not for each text, since one text can
                // mix scripts, such as Latin digits within Thai.
                TTF_Font* face = engine::FontLibrary::Get().FaceFor(engine::TextScript::Of(c), c, 24);
                ASSERT_NE(face, nullptr);
                // The 32-bit call takes the full code point, so characters above U+FFFF can be
                // checked as well.
                EXPECT_TRUE(TTF_GlyphIsProvided32(face, c))
                    << where << ": U+" << std::hex << static_cast<int>(c);
            }
        });
    }
}

}  // namespace
