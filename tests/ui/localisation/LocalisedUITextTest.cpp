/*
 * Runs the localised texts, labels, images, toggle and dropdown on engine objects and checks what
 * they show after start, after an update and after a language switch. A test builds its objects
 * and sets their fields first, then calls Step so that the components start, and only then looks
 * at the result. Localisation::SetLanguage reaches started widgets within the call, so the checks
 * after a switch need no further frame. MakeText covers the common case and leaves its text in the
 * fixture's widget member. The multi-labels and the image data are plain objects, called directly
 * without a frame.
 */
#include "ui/localisation/LocalisedUIText.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/menus/ToggleForLanguage.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/localisation/Localisation.h"
#include "ui/localisation/LocalisedImageData.h"
#include "ui/localisation/LocalisedUIImage.h"
#include "ui/localisation/UILanguageDropdown.h"
#include "ui/localisation/UIMultiLocalisedLabel.h"
#include "ui/text/UIFormatMultiLabel.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::FormatParameters;
using holms::GameLanguage;
using holms::Localisation;
using holms::LocalisedString;
using holms::LocalisedUIText;
using holms::StringUtils;

namespace
{
class LocalisedUITest : public LocalisationTest
{
protected:
    // The base set-up runs first so that the check sees its result. A failed assertion in SetUp
    // makes GoogleTest skip the test body, so the tests can use Localisation without checking it
    // again.
    void SetUp() override
    {
        LocalisationTest::SetUp();
        ASSERT_NE(Localisation::instance(), nullptr);
    }

    /// A text widget with a localised text on the same object, started.
    LocalisedUIText* MakeText(const char* key, const char* savedText = "")
    {
        // Saved text and key are both in place before the frame runs, because the start compares
        // the shown text with the translation. Each call makes a new object and moves widget to
        // it.
        engine::GameObject* object = engine::GameObject::Create("Label");
        widget = object->AddComponent<engine::Text>();
        widget->SetText(savedText);
        LocalisedUIText* localised = object->AddComponent<LocalisedUIText>();
        localised->_localisedString = LocalisedString(key);
        Step();
        return localised;
    }

    // Text made by the latest MakeText call, null in tests that don't call it. It belongs to its
    // object and must not be used once that object is destroyed.
    engine::Text* widget = nullptr;
};

TEST_F(LocalisedUITest, StartTakesTheWidgetAndFollowsLanguageSwitches)
{
    LocalisedUIText* text = MakeText("GREETING");
    EXPECT_EQ(text->GetText(), widget);
    EXPECT_EQ(widget->GetText(), "Hello");
    int updates = 0;
    // Subscribed after the start frame, so the count leaves out the first text and 1 stands for
    // the switch alone.
    auto subscription = text->OnTextUpdated.Subscribe([&] { ++updates; });
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    EXPECT_EQ(widget->GetText(), "Bonjour");
    EXPECT_EQ(updates, 1);

    engine::Object::Destroy(text->GetGameObject());
    Step();
    EXPECT_TRUE(Localisation::SetLanguage(GameLanguage::English)) << "a destroyed text no longer listens";
}

TEST_F(LocalisedUITest, AMatchingSavedTextIsNotLaidOutAgainAtStart)
{
    MakeText("GREETING", "Hello");
    EXPECT_EQ(widget->GetLayoutRebuildCount(), 0);
    // The second call makes a new widget with its own rebuild count, so 1 is the cost of replacing
    // "stale" and not a running total.
    MakeText("GREETING", "stale");
    EXPECT_EQ(widget->GetText(), "Hello");
    EXPECT_EQ(widget->GetLayoutRebuildCount(), 1);
}

TEST_F(LocalisedUITest, StripsTagsBeforeFormattingAndChangesCaseAfter)
{
    LocalisedUIText* text = MakeText("TAGGED");
    // Stripping works on the translation before the parameters go in, so only tags that come from
    // TAGGED itself are removed.
    text->stripRichTextTags = true;
    text->UpdateFormatted(LocalisedString("TAGGED"), FormatParameters("<i>x</i>"));
    EXPECT_EQ(widget->GetText(), "Bold <i>x</i>") << "the parameter keeps its tag";

    text->ModifyCase(StringUtils::ModifyCase::UpperCase);
    EXPECT_EQ(widget->GetText(), "BOLD <I>X</I>") << "the parameter changes case too";
    // An unchanged rebuild count shows that the text was not written again, which comparing the
    // text alone could not tell.
    const int rebuilds = widget->GetLayoutRebuildCount();
    text->ModifyCase(StringUtils::ModifyCase::UpperCase);
    EXPECT_EQ(widget->GetLayoutRebuildCount(), rebuilds) << "the same case rewrites nothing";

    // Without the return to Original the next text would come out as "3 OF 7", since the chosen
    // case stays in force across updates.
    text->ModifyCase(StringUtils::ModifyCase::Original);
    text->UpdateFormatted(LocalisedString("COUNT"), FormatParameters(3, 7));
    EXPECT_EQ(widget->GetText(), "3 of 7");
    // UpdateString changes only the string: 3 and 7 are still held, TAGGED uses the first and the
    // second is left over.
    text->UpdateString(LocalisedString("TAGGED"));
    EXPECT_EQ(widget->GetText(), "Bold 3") << "parameters kept";
    text->UpdateFormatted(LocalisedString("COUNT"), FormatParameters());
    EXPECT_EQ(widget->GetText(), "{0} of {1}") << "empty parameters clear earlier ones";
}

TEST_F(LocalisedUITest, MissingKeysAndWidgets)
{
    LocalisedUIText* text = MakeText("GREETING");
    text->localisedString(LocalisedString(""));
    EXPECT_EQ(widget->GetText(), "Hello") << "an empty key leaves the widget as it was";
    text->localisedString(LocalisedString("NOT_THERE"));
    EXPECT_EQ(widget->GetText(), "") << "a missing key shows nothing";

    // A malformed translation must not break the frame: the text is still shown.
    text->UpdateFormatted(LocalisedString("COUNT"), FormatParameters(1));
    // One parameter for two placeholders: {0} becomes 1 and {1} becomes nothing. An empty
    // parameter set differs, as it leaves both placeholders in the text.
    EXPECT_EQ(widget->GetText(), "1 of ");

    // With no Text on the object, GetText has no widget to return, yet the string is still
    // resolved and can be read through GetString.
    LocalisedUIText* lonely = engine::GameObject::Create("NoWidget")->AddComponent<LocalisedUIText>();
    lonely->localisedString(LocalisedString("GREETING"));
    Step();
    EXPECT_EQ(lonely->GetText(), nullptr);
    EXPECT_EQ(lonely->GetString(), "Hello");
}

TEST_F(LocalisedUITest, LocalisedLabelsStripAfterFormatting)
{
    engine::Text* first = engine::GameObject::Create("A")->AddComponent<engine::Text>();
    engine::Text* second = engine::GameObject::Create("B")->AddComponent<engine::Text>();
    holms::UIMultiLocalisedLabel labels;
    // The third entry keeps no format and no label, so SetText, SetActive and Hide must all cope
    // with an unfilled entry.
    labels.formatlabels.resize(3);
    labels.formatlabels[0].formatString = LocalisedString("TAGGED");
    labels.formatlabels[0].label.Reset(first);
    labels.formatlabels[0].stripRichText = true;
    labels.formatlabels[1].formatString = LocalisedString("COUNT");
    labels.formatlabels[1].label.Reset(second);
    // Both labels get the same parameters. Only the first strips, and it does so on the finished
    // text, so x loses its tag there and keeps it in the second.
    labels.SetText(FormatParameters("<i>x</i>", "y"));
    EXPECT_EQ(first->GetText(), "Bold x") << "tags of the parameters go too";
    EXPECT_EQ(second->GetText(), "<i>x</i> of y");
    labels.SetActive(false);
    EXPECT_FALSE(first->GetGameObject()->GetActiveSelf());
    labels.Hide();
    EXPECT_EQ(second->GetText(), "");
}

TEST_F(LocalisedUITest, FormatLabelsUseTheirFormatUnchanged)
{
    engine::Text* label = engine::GameObject::Create("A")->AddComponent<engine::Text>();
    holms::UIFormatMultiLabel labels;
    EXPECT_EQ(labels.color(), engine::Color::White());
    labels.formatlabels.resize(2);
    // The format is literal text and not a key: GREETING stays as written instead of turning into
    // "Hello".
    labels.formatlabels[0].formatString = "GREETING {0}";
    labels.formatlabels[0].label.Reset(label);
    labels.SetText(FormatParameters("Ab"));
    EXPECT_EQ(label->GetText(), "GREETING Ab");
    labels.color(engine::Color::Red());
    EXPECT_EQ(labels.color(), engine::Color::Red());

    // Capture begins after SetText, so the single warning counted belongs to ApplyCase meeting the
    // entry without a label.
    LogCapture log;
    labels.ApplyCase(StringUtils::ModifyCase::LowerCase);
    EXPECT_EQ(label->GetText(), "greeting ab");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the second has no label";
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "Label is NULL here")) << log.Describe();
    labels.formatlabels[0].ApplyCase(StringUtils::ModifyCase::UpperCase_ReplaceNewLinesWithSpaces);
    EXPECT_EQ(label->GetText(), "greeting ab") << "only plain lower and upper case apply";
}

TEST_F(LocalisedUITest, ImagesFollowTheLanguage)
{
    auto* english = engine::Resources::CreateInstance<engine::Sprite>();
    auto* french = engine::Resources::CreateInstance<engine::Sprite>();
    engine::GameObject* object = engine::GameObject::Create("Flag");
    auto* image = object->AddComponent<engine::Image>();
    auto* localised = object->AddComponent<holms::LocalisedUIImage>();
    // The default serves languages without an entry of their own, which here includes English at
    // the start.
    localised->defaultSprite.Reset(english);
    localised->sprites.push_back({GameLanguage::French, engine::Ref<engine::Sprite>(french)});
    Step();
    EXPECT_EQ(image->GetSprite(), english);
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    EXPECT_EQ(image->GetSprite(), french);
    // This language can be selected but has no sprite listed, so the image must go back to the
    // default and not keep the French one.
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::PortugueseBrazil));
    EXPECT_EQ(image->GetSprite(), english);
}

TEST_F(LocalisedUITest, ImageDataStandsInForRegionalVariants)
{
    auto* brazil = engine::Resources::CreateInstance<engine::Sprite>();
    auto* spain = engine::Resources::CreateInstance<engine::Sprite>();
    holms::LocalisedImageData data;
    data.sprites.push_back({GameLanguage::PortugueseBrazil, engine::Ref<engine::Sprite>(brazil)});
    data.sprites.push_back({GameLanguage::Spanish, engine::Ref<engine::Sprite>(spain)});
    struct Case
    {
        GameLanguage asked;
        engine::Sprite* expected;
    };
    // Portuguese borrows the Brazilian picture and Latin American Spanish the one for Spanish.
    // French has no relative in the list and there is no default, so the answer is null.
    const Case cases[] = {
        {GameLanguage::Portuguese, brazil},
        {GameLanguage::PortugueseBrazil, brazil},
        {GameLanguage::SpanishLatinAmerican, spain},
        {GameLanguage::Spanish, spain},
        {GameLanguage::French, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::EnumToName(c.asked));
        EXPECT_EQ(data.GetSprite(c.asked), c.expected);
    }
    EXPECT_EQ(holms::LocalisedImageData().GetSprite(GameLanguage::Portuguese), nullptr);
}

TEST_F(LocalisedUITest, ToggleForLanguageEnablesByTheRule)
{
    engine::GameObject* object = engine::GameObject::Create("Toggle");
    auto* target = object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<holms::ToggleForLanguage>();
    toggle->target.Reset(target);
    toggle->toggleForLang = GameLanguage::English;
    // With isOn false the rule is turned round: a match with toggleForLang disables the target,
    // and a language that doesn't match enables it.
    toggle->isOn = false;
    Step();
    EXPECT_FALSE(target->GetEnabled()) << "off in English";
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    EXPECT_TRUE(target->GetEnabled()) << "on in every other language";
}

TEST_F(LocalisedUITest, LanguageDropdownListsAndStoresChoices)
{
    engine::GameObject* object = engine::GameObject::Create("Languages");
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    int changes = 0;
    // Listening starts before the language dropdown exists, so a change reported while it fills
    // the list and picks French would be counted.
    auto subscription = dropdown->onValueChanged.Subscribe([&](int) { ++changes; });
    // French is chosen beforehand so that the expected value, 1, differs from the first option's
    // index.
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    object->AddComponent<holms::UILanguageDropdown>();
    Step();
    // An assertion, because the checks below index into the list.
    ASSERT_EQ(dropdown->GetOptions().size(), 5u);
    EXPECT_EQ(dropdown->GetOptions()[1].text, "Français");
    EXPECT_EQ(dropdown->GetOptions()[3].text, "German") << "no icon: the language's name";
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(changes, 0) << "nothing reported at start";

    dropdown->SetValue(2);
    EXPECT_EQ(Localisation::GetLanguage(), GameLanguage::PortugueseBrazil);
    EXPECT_EQ(Localisation::SelectedLanguage(), GameLanguage::PortugueseBrazil);

    // The refused choice leaves both the language in use and the stored selection at the previous
    // pick, index 2.
    dropdown->SetValue(3);
    EXPECT_EQ(Localisation::GetLanguage(), GameLanguage::PortugueseBrazil) << "German has no table";
    EXPECT_EQ(Localisation::SelectedLanguage(), GameLanguage::PortugueseBrazil)
        << "a language the tables cannot serve is not stored";
}

}  // namespace
