// Plays a story dialogue: portraits come in, speak in turn and leave. Opened with a script id and a callback for its
// end.
#pragma once

#include "model/scenario/scenario_manager.h"
#include "view/core/screen.h"

namespace view::scenario {

class VScenario : public Screen {
public:
    static constexpr std::string_view NAME = "VScenario";

    NodePtr create() override;

private:
    void AddBackground();
    void AddSpeakers();

    void PlayNextLine();
    // False for a line that cannot be played.
    bool PlayLine(const ScenarioTmpl::Line& line);
    void GiveTheWord(const ScenarioTmpl::Line& line);
    void StartTyping(const std::string& words);
    void ShowWords(int count);
    void OnTouch();

    const ScenarioTmpl* m_script = nullptr;
    std::function<void()> m_callback;
    LayerPtr m_layer;
    std::map<std::string, SpritePtr> m_Characters;
    int m_curLine = 0;
    std::string m_words;
    int m_shownCount = 0;

    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelWords);
};

}  // namespace view::scenario
