/*
 * Loads the area and result tables at construction and turns two server replies into
 * notifications. OpenMainWindow sets m_bOpen and sends a request; the reply stores the luck and
 * the open areas, and announces the map only if that flag is still set. A visit's reply is passed
 * on as a copy and leaves the manager's own fields alone.
 */
#include "model/seektalents/seek_talents_manager.h"

namespace model {
namespace {

// Keeps the values as raw text, so whoever reads a template converts the numbers.
std::map<std::string, std::string> AttributesOf(const base::XmlNode& row) {
    std::map<std::string, std::string> attributes;
    for (const auto& [name, value] : row.m_attributes) attributes[name] = value;
    return attributes;
}

}  // namespace

SeekTalentsManager::SeekTalentsManager() {
    for (const base::XmlNode& row : LoadConfig("config/seektalents.xml").m_children) {
        if (row.m_name == "area") {
            m_AreaTmpl[row.Int("id")] = AttributesOf(row);
        } else if (row.m_name == "result") {
            // Results with the same id are merged into one group; within it, a later child with
            // the same id replaces the earlier one.
            auto& group = m_ResultTmpl[row.Int("id")];
            for (const base::XmlNode& child : row.m_children) group[child.Int("id")] = AttributesOf(child);
        }
    }
}

void SeekTalentsManager::InitMsgMap() {
    HandleSuccess(&SeekTalentsManager::OnSeekTalentVisit);
    HandleSuccess(&SeekTalentsManager::OnSeekTalentsRequire);
}

void SeekTalentsManager::OpenMainWindow() {
    // Set before the request goes out, so the reply finds it whenever it is handled.
    m_bOpen = true;
    SendMsg(message::MsgDoRequireSeekTalents{});
}

void SeekTalentsManager::OnSeekTalentVisit(const message::MsgAckVisitSeekTalents& reply) {
    common::AddNotification(NOTIFY_TAG::SEEKTALENTS_PLAY_SEARCH_ANIMA,
                            std::make_shared<const SeekTalentsFound>(SeekTalentsFound{
                                reply.m_nLucky, reply.m_nTmplID, reply.m_sName, reply.m_nStateid, reply.m_nVisitType}));
}

void SeekTalentsManager::OnSeekTalentsRequire(const message::MsgAckRequireSeekTalents& reply) {
    m_nLucky = reply.m_nLucky;
    m_nOpenList = reply.m_nOpenList;
    // The fields above are refreshed even when nobody asked for the map. Clearing the flag makes
    // one request open it at most once.
    if (!m_bOpen) return;
    m_bOpen = false;
    common::AddNotification(NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN);
}

}  // namespace model
