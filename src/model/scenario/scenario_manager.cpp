/*
 * Reads the dialogue scripts once, at construction, into a map by scenario id. Lookups afterwards
 * use that map and don't touch the config again.
 */
#include "model/scenario/scenario_manager.h"

namespace model {
namespace {

ScenarioTmpl ReadScenario(const base::XmlNode& script) {
    ScenarioTmpl scenario;
    if (const std::string* background = script.Find("imgbg")) scenario.imgbg = *background;
    for (const base::XmlNode& row : script.m_children) {
        if (row.m_name == "character") {
            // The id is read twice, as text for the key that lines refer to and as a number for
            // the head picture. A repeated id replaces the earlier character.
            scenario.characters[row.Text("id")] = {row.Int("id"), row.Text("name")};
        } else {
            // Any child that is not a character counts as a line, whatever its element name, and
            // lines keep the order of the config.
            scenario.lines.push_back({row.Text("character"), row.Text("action"), row.Text("pos"), row.Text("words")});
        }
    }
    return scenario;
}

}  // namespace

ScenarioManager::ScenarioManager() {
    const base::XmlNode root = LoadConfig("config/scenario.xml");
    for (const base::XmlNode& script : root.Children("scenario"))
        m_ScenarioTmpl[script.RequireInt("id")] = ReadScenario(script);
}

}  // namespace model
