/*
 * Plays a script line by line over a background, with one portrait per character. PlayNextLine
 * starts a line and returns; the next one is started by the end of a fade for "in" and "out", or
 * by a touch for "talk". Lines that cannot be played are logged and passed over, and the callback
 * runs once none are left.
 */
#include "view/scenario/scenario_view.h"

#include "common/text.h"
#include "model/ranger/ranger_manager.h"
#include "platform/scene/copies.h"
#include "view/core/view_manager.h"

namespace view::scenario {
namespace {

constexpr double TRANSITION = 0.3;
constexpr double SECONDS_PER_CHARACTER = 1.0 / 30;
constexpr int TYPING_TAG = 1;

Action Speak() {
    return Spawn(TintTo(TRANSITION, {255, 255, 255}), ScaleTo(TRANSITION, 1));
}

Action StandBack() {
    return Spawn(TintTo(TRANSITION, {50, 50, 50}), ScaleTo(TRANSITION, 0.9));
}

}  // namespace

NodePtr VScenario::create() {
    const Params params = curNotifyParam();
    // Taken before the script is looked up, so that a missing script can still report its end to
    // the caller.
    m_callback = params.Callback(2);
    m_script = FindModel<ScenarioManager>().GetScenario(params.Int(1));
    if (!m_script) {
        base::Log("VScenario: there is no dialogue {}", params.Int(1));
        if (m_callback) m_callback();
        return nullptr;
    }

    m_layer = std::make_shared<Layer>();
    AddBackground();
    AddSpeakers();
    m_layer->AddChild(LoadLayout("ccb/scenario/textbox.ccbi"));
    PlayNextLine();
    return m_layer;
}

void VScenario::AddBackground() {
    // Without a picture of its own the dialogue plays over a still image of the current scene.
    const SpritePtr background = m_script->imgbg ? std::make_shared<Sprite>(*m_script->imgbg) : Snapshot(CurScene());
    background->SetPosition(kDesignSize.width / 2, kDesignSize.height / 2);
    m_layer->AddChild(background);
}

void VScenario::AddSpeakers() {
    for (const auto& [id, character] : m_script->characters) {
        const auto portrait = FindModel<RangerManager>().GetPortraitFrame(character.headId, rules::FRAMETYPE::NONE);
        const SpritePtr sprite = m_Characters[id] = m_layer->Add<Sprite>(portrait.m_frame);
        sprite->SetName("speaker" + id);
        // Anchored at the middle of the lower edge, so a portrait placed at y 0 stands on the
        // bottom of the screen.
        sprite->SetAnchor({0.5, 0});
        // Portraits start unseen; it takes an "in" line to fade one in.
        sprite->SetOpacity(0);
    }
}

void VScenario::PlayNextLine() {
    // m_curLine starts at 0 and is raised first, so lines are numbered from 1. The loop passes
    // over unplayable lines and returns as soon as one has started.
    while (const ScenarioTmpl::Line* line = base::At(m_script->lines, ++m_curLine)) {
        if (PlayLine(*line)) return;
        base::Log("VScenario: line {} cannot be played", m_curLine);
    }
    if (m_callback) m_callback();
}

bool VScenario::PlayLine(const ScenarioTmpl::Line& line) {
    const SpritePtr speaker = base::ValueOr(m_Characters, line.character);
    if (!speaker) return false;

    // Runs after the fade, so the next line waits until the portrait has fully come or gone.
    const Action goOn = Call([this] { PlayNextLine(); });
    if (line.action == "in") {
        const bool isRight = line.pos == "right";
        // A position other than "right" counts as left: the portrait stands at a quarter of the
        // width, or at three quarters and mirrored.
        speaker->SetPosition(kDesignSize.width * (isRight ? 0.75 : 0.25), 0);
        speaker->SetFlipX(isRight);
        speaker->Run(Sequence(FadeIn(TRANSITION), goOn));
    } else if (line.action == "out") {
        speaker->Run(Sequence(FadeOut(TRANSITION), goOn));
    } else if (line.action == "talk" && !line.words.empty()) {
        GiveTheWord(line);
    } else {
        return false;
    }
    return true;
}

void VScenario::GiveTheWord(const ScenarioTmpl::Line& line) {
    // at() cannot throw here: PlayLine found a portrait for this id, and portraits are made from
    // the same character map.
    m_labelName->SetText(m_script->characters.at(line.character).name);
    const Action type = Call([this, words = line.words] { StartTyping(words); });
    // All portraits change at once, but only the speaker's sequence starts the typing, after it
    // has lit up.
    for (const auto& [id, portrait] : m_Characters)
        portrait->Run(id == line.character ? Sequence(Speak(), type) : StandBack());
}

void VScenario::StartTyping(const std::string& words) {
    m_words = words;
    m_shownCount = 0;
    const auto typeOne = [this] { ShowWords(m_shownCount + 1); };
    // The tag lets ShowWords stop this timer once the text is complete.
    m_layer->Every(SECONDS_PER_CHARACTER, typeOne, TYPING_TAG);
    // Set for each talk line, because OnTouch switches touches off before moving on.
    m_layer->HandleTouches({.began = [this](const Touch&) {
        OnTouch();
        return true;
    }});
}

void VScenario::ShowWords(int count) {
    m_shownCount = count;
    m_labelWords->SetText(strSub(m_words, 1, count).value_or(m_words));
    // Covers both ways to the end: the timer reaching the last character, and a touch that shows
    // the rest at once.
    if (count >= strLength(m_words)) m_layer->StopAction(TYPING_TAG);
}

void VScenario::OnTouch() {
    // With 20 characters and 7 shown, the first touch shows all 20 and the second goes on.
    if (m_shownCount < strLength(m_words)) {
        ShowWords(strLength(m_words));
    } else {
        // Switched off first, so a further touch during the next fade cannot start another line.
        m_layer->SetTouchEnabled(false);
        PlayNextLine();
    }
}

}  // namespace view::scenario
