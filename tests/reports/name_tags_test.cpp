/*
 * Checks name tags at three levels: who gets one, how a name is fitted into the tag's width, and
 * where the tags land on the page. The selection test joins participants with families and
 * compares person and group, plus the shortened sponsor. The fitting test measures the lines from
 * fit_tag_name on the canvas it was given. The page tests print tags, read the PDF back and look
 * for words at fixed places, with baselines counted up from the bottom edge.
 */
#include "reports/name_tags.h"

#include "pdf_reader.h"

#include <gtest/gtest.h>

namespace {

Record participant(const std::string& sort_name, const std::string& group)
{
    return Record{{"prad", "adm"}, {"prsp", "FBC"}, {"prse", "2026"}, {"prsn", sort_name}, {"prgp", group}};
}

Record family(const std::string& sort_name, const std::string& grouping, bool second_adult)
{
    Record record{{"mfad", "adm"}, {"mfsp", "FBC"}, {"mfsn", sort_name}, {"mfnm1", sort_name + " One"}};
    if (second_adult)
        record.set("mfnm2", sort_name + " Two");
    record.set("mfgc", grouping);
    return record;
}

// A tag without a group ends in a bare slash, as in "Ames One/".
std::vector<std::string> people(const std::vector<NameTag>& tags)
{
    std::vector<std::string> names;
    for (const NameTag& tag : tags)
        names.push_back(tag.person + "/" + tag.group);
    return names;
}

TEST(NameTagList, WhoGetsTagsByCompositionAndTheKidsOption)
{
    const RecordList members = {family("Bell", "Routine", true), family("Ames", "Middle School", false)};
    const RecordList kids = {Record{{"kdad", "adm"}, {"kdsp", "FBC"}, {"kdsn", "Bell"}, {"kdnm1", "Kim"}}};
    // Bell comes before Ames here, yet the tags must come out with Ames first. Ames has no group
    // and can still get a tag; Gone has no family record and gets none.
    const RecordList participants = {participant("Bell", "2"), participant("Ames", ""), participant("Gone", "1")};
    const FamilyIndex families(members, kids);
    struct Case {
        const char* composition;
        bool include_kids;
        std::vector<std::string> tags;
    };
    // The kid needs both a composition that names kids and the option; either alone is not enough.
    // The Middle School family counts as youth and is dropped by the compositions that name others
    // but no youth, while an empty composition keeps it and adds no kids.
    const Case cases[] = {
        {"Adults Only", true, {"Bell One/2", "Bell Two/2"}},
        {"Adults & Kids", true, {"Bell One/2", "Bell Two/2", "Kim/2"}},
        {"Adults & Kids", false, {"Bell One/2", "Bell Two/2"}},
        {"Adults & Youth", true, {"Ames One/", "Bell One/2", "Bell Two/2"}},
        {"Adults, Kids & Youth", true, {"Ames One/", "Bell One/2", "Bell Two/2", "Kim/2"}},
        {"", true, {"Ames One/", "Bell One/2", "Bell Two/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.composition) + (c.include_kids ? " with kids" : ""));
        const auto tags = name_tags(participants, families,
            {"FBC", "2026", c.composition, "Église Évangélique Baptiste de Montréal", "Spring"}, c.include_kids);
        EXPECT_EQ(people(tags), c.tags);
        // Three accented letters before the cut take two bytes each in UTF-8, so these 32
        // characters are 35 bytes. A cut at 32 bytes would already end the text at the "d" of
        // "de".
        for (const NameTag& tag : tags)
            EXPECT_EQ(tag.sponsor, "Église Évangélique Baptiste de M");  // 32 characters, not bytes
    }
}

// The numbers in the names show which tag landed where, and the third tag has no group.
std::vector<NameTag> numbered_tags(int count)
{
    std::vector<NameTag> tags;
    for (int i = 1; i <= count; ++i)
        tags.push_back({"First Baptist Church", "Spring 2026", "Person" + std::to_string(i), i == 3 ? "" : "7"});
    return tags;
}

TEST(NameTagPdf, EightTagsAPageInRowsOfTwoAndAnOddLastTagAloneAtTheLeft)
{
    struct Place {
        int page;
        double x;
        double line1;
    };
    const Place places[8] = {{0, 56, 687}, {0, 336, 687}, {0, 56, 503}, {0, 336, 503}, {0, 56, 318}, {0, 336, 318},
        {0, 56, 135}, {0, 336, 135}};
    const PdfReadBack nine = read_pdf(name_tags_pdf(numbered_tags(9)));
    ASSERT_EQ(nine.pages.size(), 2u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const PdfPage& page = nine.pages[0];
        const Place& p = places[i];
        EXPECT_EQ(page.word_at(p.x, p.line1), QStringLiteral("First"));
        EXPECT_EQ(page.word_at(p.x, p.line1 - 14.4), QStringLiteral("Spring"));
        EXPECT_EQ(page.word_at(p.x, p.line1 - 36), QStringLiteral("Person%1").arg(i + 1));
        EXPECT_EQ(page.word_at(p.x, p.line1 - 57.6), QStringLiteral("Group:"));
        EXPECT_NEAR(page.line_at(p.line1).front().size, 14, 0.05);
        EXPECT_NEAR(page.line_at(p.line1 - 36).front().size, 16, 0.05);
    }
    // The two tags of a row share their baselines, so a whole line reads back as the left tag
    // followed by the right one.
    EXPECT_EQ(nine.pages[0].text_at(687 - 57.6), QStringLiteral("Group: 7 Group: 7"));
    EXPECT_EQ(nine.pages[0].text_at(503 - 57.6), QStringLiteral("Group: Group: 7"));  // the third has no group
    // 651 is 687 - 36, the name line of the top row. text_at returns the whole line, so finding
    // Person9 alone also shows that the right half is empty.
    EXPECT_EQ(nine.pages[1].text_at(651), QStringLiteral("Person9"));
    EXPECT_EQ(nine.pages[1].word_at(56, 651), QStringLiteral("Person9"));
    EXPECT_TRUE(nine.pages[1].line_at(467).empty());

    const PdfReadBack three = read_pdf(name_tags_pdf(numbered_tags(3)));
    ASSERT_EQ(three.pages.size(), 1u);
    EXPECT_EQ(three.pages[0].text_at(467), QStringLiteral("Person3"));
    EXPECT_EQ(three.pages[0].word_at(56, 467), QStringLiteral("Person3"));

    // A page that is exactly full must not open an empty second one.
    const PdfReadBack eight = read_pdf(name_tags_pdf(numbered_tags(8)));
    EXPECT_EQ(eight.pages.size(), 1u);

    // An empty list still gives a loadable document with one blank page, not one without pages.
    const PdfReadBack none = read_pdf(name_tags_pdf({}));
    ASSERT_TRUE(none.loaded);
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_TRUE(none.pages[0].words.empty());
    EXPECT_DOUBLE_EQ(none.pages[0].height, 792);
}

TEST(NameTagName, ALongNameShrinksThenWrapsAndNeverLeavesItsTag)
{
    PdfCanvas canvas;
    canvas.new_page(PageTurn::Portrait);
    struct Case {
        const char* name;
        double size_at_most;
        double size_at_least;
        std::size_t lines;
    };
    // 16 is the full size. The second name shrinks but stays on one line, at 9.6 or more. The
    // third takes two lines at 9.6 and breaks at a blank. The last has no blank to break at, so it
    // has to be split inside the word, and its size may go below 9.6.
    const Case cases[] = {
        {"Ann Lee", 16, 16, 1},
        {"Maximiliana Bartholomew-Featherstonehaugh", 15.9, 9.6, 1},
        {"Maximiliana Theodora Bartholomew-Featherstonehaugh of Lower Wallop", 9.6, 9.6, 2},
        {"Wolfeschlegelsteinhausenbergerdorffwelchevoralternwarengewissenhaftschaferswessenschafewarenwohlgepflegeundsorgfaltigkeitbeschutzenvonangreifendurch", 9.6, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TagName fitted = fit_tag_name(canvas, c.name);
        EXPECT_LE(fitted.size, c.size_at_most);
        EXPECT_GE(fitted.size, c.size_at_least);
        ASSERT_EQ(fitted.lines.size(), c.lines);
        std::string joined;
        for (const TagNameLine& line : fitted.lines) {
            // Widths depend on the size, so the canvas needs the fitted size before it measures.
            canvas.set_font(ReportFont::Helvetica, fitted.size);
            EXPECT_LE(canvas.text_width(line.text), tag_text_width) << line.text;
            joined += line.text;
        }
        // The break between two words swallows their blank, so both sides are compared without
        // blanks; a lost letter would still show.
        std::string name = c.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
        EXPECT_EQ(joined, name);  // nothing cut off
    }
    // The wrapped lines stand above and below line 3's baseline, clear of lines 2 and 4.
    const TagName wrapped = fit_tag_name(canvas, cases[2].name);
    EXPECT_EQ(wrapped.lines[0].text, "Maximiliana Theodora Bartholomew-Featherstonehaugh of");
    EXPECT_EQ(wrapped.lines[1].text, "Lower Wallop");
    EXPECT_GT(wrapped.lines[0].rise, 0);
    EXPECT_LT(wrapped.lines[1].rise, 0);
}

TEST(NameTagPdf, AWrappedNameReadsBackOnItsTwoLines)
{
    std::vector<NameTag> tags = {{"FBC", "Spring", "Maximiliana Theodora Bartholomew-Featherstonehaugh of Lower Wallop", "3"}};
    const PdfReadBack pdf = read_pdf(name_tags_pdf(tags));
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(pdf.pages[0].text_at(651 + 8.5).toStdString(), "Maximiliana Theodora Bartholomew-Featherstonehaugh of");
    EXPECT_EQ(pdf.pages[0].text_at(651 - 3.6).toStdString(), "Lower Wallop");
    EXPECT_NEAR(pdf.pages[0].line_at(651 - 3.6).front().size, 9.6, 0.05);
    EXPECT_EQ(pdf.pages[0].text_at(629.4), QStringLiteral("Group: 3"));
}

}
