/*
 * Checks how a credits line turns its strings into label text, and how a social icon is chosen for
 * a line. Each line is built by hand from format strings, and its placeholders index the line's
 * whole string list, so the second label usually shows entries 1 and 2. The text is read back from
 * the label widgets, which follow the line made last.
 */
#include "ui/credits/CreditsLineItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/credits/CreditsSocialIcon.h"
#include "ui/localisation/Localisation.h"

using holms::CreditsLineItem;
using holms::GameLanguage;
using holms::Localisation;
using holms::LocalisedString;
using Texts = std::vector<std::string>;

namespace
{
class CreditsLineItemTest : public LocalisationTest
{
protected:
    void SetUp() override
    {
        LocalisationTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // localisation without checking it again.
        ASSERT_NE(Localisation::instance(), nullptr);
    }

    /// A line with one label per format, each its own text widget.
    CreditsLineItem* MakeItem(const std::vector<std::string>& formats)
    {
        engine::GameObject* object = engine::GameObject::Create("Line");
        CreditsLineItem* item = object->AddComponent<CreditsLineItem>();
        // `Shown` reads these widgets, so it reports only on the most recent item; lines made
        // earlier stay in the world unread.
        widgets.clear();
        for (const std::string& format : formats)
        {
            engine::Text* text =
                engine::GameObject::Create("Label", object->GetTransform())->AddComponent<engine::Text>();
            widgets.push_back(text);
            holms::UIFormatLabel label;
            label.formatString = format;
            label.label = text;
            item->labels.formatlabels.push_back(label);
        }
        return item;
    }

    Texts Shown() const
    {
        Texts shown;
        for (const engine::Text* text : widgets)
            shown.push_back(text->GetText());
        return shown;
    }

    std::vector<engine::Text*> widgets;
};
}  // namespace

TEST_F(CreditsLineItemTest, KnownKeysShowTheirTextUnknownOnesThemselvesAndLanguageSwitchesRewrite)
{
    CreditsLineItem* item = MakeItem({"{0}", CreditsLineItem::DoubleString});
    item->stringList = {LocalisedString("GREETING"), LocalisedString("Ada Lovelace"),
                        LocalisedString("ONLY_ENGLISH")};
    // The first text appears once a frame has run; no label is written by hand.
    Step();
    EXPECT_EQ(Shown(), (Texts{"Hello", "Ada Lovelace / Only here"}));

    // No frame is run after the switch: the line listens for the language change and rewrites its
    // labels during the call.
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    // "Ada Lovelace" is no key in any table and so shows as itself, whereas ONLY_ENGLISH is known
    // but has no French text. The separator belongs to the format and stays.
    EXPECT_EQ(Shown(), (Texts{"Bonjour", "Ada Lovelace / "})) << "a known key the language lacks is empty";

    item->changeCase = holms::StringUtils::ModifyCase::UpperCase;
    // The case change is applied to the finished text, after lookup and formatting, once the
    // update is asked for.
    item->UpdateText();
    EXPECT_EQ(Shown(), (Texts{"BONJOUR", "ADA LOVELACE / "}));

    const std::size_t listening = Localisation::OnLanguageDidChange.Count();
    engine::Object::Destroy(item->GetGameObject());
    // Destroy takes effect by the end of a frame, so the listener count is compared only after a
    // step.
    Step();
    EXPECT_EQ(Localisation::OnLanguageDidChange.Count(), listening - 1)
        << "a destroyed line no longer listens";
}

TEST_F(CreditsLineItemTest, TheSecondLabelShowsOneNameWhenGivenOnlyOne)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> formats;
        Texts text;
        std::string secondFormat;
    };
    const std::string twoNames = CreditsLineItem::DoubleString;
    const std::string oneName = CreditsLineItem::SingleString;
    // The second format changes to the single-name one only when it is the stock two-name format
    // and there is exactly one name, a blank third text counting as none. With a role alone, four
    // texts or a custom format it stays as it was.
    const Case cases[] = {
        {"role and one name", {"{0}", twoNames}, {"Role", "Ann"}, oneName},
        {"role and two names", {"{0}", twoNames}, {"Role", "Ann", "Bo"}, twoNames},
        {"an empty third", {"{0}", twoNames}, {"Role", "Ann", ""}, oneName},
        {"a blank third", {"{0}", twoNames}, {"Role", "Ann", "  "}, oneName},
        {"role only", {"{0}", twoNames}, {"Role"}, twoNames},
        {"four texts", {"{0}", twoNames}, {"Role", "Ann", "Bo", "Cy"}, twoNames},
        {"another second format", {"{0}", "{1} & {2}"}, {"Role", "Ann"}, "{1} & {2}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CreditsLineItem* item = MakeItem(c.formats);
        item->ApplyLabels(c.text);
        // The blank texts stay in the string list; only the format changes.
        ASSERT_EQ(item->stringList.size(), c.text.size());
        EXPECT_EQ(item->stringList[0].Key(), c.text[0]);
        EXPECT_EQ(item->labels.formatlabels[1].formatString, c.secondFormat);
    }

    CreditsLineItem* three = MakeItem({"{0}", twoNames, "{0}"});
    three->ApplyLabels({"Role", "Ann"});
    EXPECT_EQ(three->labels.formatlabels[1].formatString, twoNames) << "only a two-label line changes";

    CreditsLineItem* shown = MakeItem({"{0}", twoNames});
    shown->ApplyLabels({"Role", "Ann", ""});
    // ApplyLabels also rewrites the widgets itself, since no frame runs before they are read.
    EXPECT_EQ(Shown(), (Texts{"Role", "Ann"})) << "no dangling separator";
}

TEST_F(CreditsLineItemTest, TheSocialIconIsTheFirstMatchInTheLowerCasedLine)
{
    auto* icons = engine::GameObject::Create("Social")->AddComponent<holms::CreditsSocialIcon>();
    auto* bird = engine::Resources::CreateInstance<engine::Sprite>();
    auto* camera = engine::Resources::CreateInstance<engine::Sprite>();
    // Order matters: the entries are tried from first to last, and the first one found anywhere in
    // the line wins.
    icons->matches = {{"twitter", bird}, {"@", bird}, {"instagram", camera}};
    struct Case
    {
        const char* line;
        engine::Sprite* sprite;
    };
    // "instagram @ada" holds both "@" and "instagram" and gets the bird, because "@" comes earlier
    // in the list, though later in the line. The capitalised lines match because the line is
    // lower-cased before the search.
    const Case cases[] = {
        {"Twitter: ada", bird},
        {"INSTAGRAM.com/ada", camera},
        {"instagram @ada", bird},
        {"ada.example", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(icons->Get(c.line), c.sprite);
    }
    icons->matches.clear();
    EXPECT_EQ(icons->Get("twitter"), nullptr);
}
