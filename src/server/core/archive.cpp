#include "server/core/archive.h"

#include <nlohmann/json.hpp>

namespace server {

using nlohmann::json;

namespace {

template <typename T>
void Transfer(json& node, T& value, bool isReading) {
    if (isReading) {
        node.get_to(value);
    } else {
        node = value;
    }
}

}  // namespace

std::string Archive::Write(const Visitor& visit) {
    json root = json::object();
    Archive archive(root, false);
    visit(archive);
    return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

void Archive::Read(const std::string& text, const Visitor& visit) {
    json root = json::parse(text);
    Archive archive(root, true);
    archive.BeginRecord();
    visit(archive);
}

bool Archive::Has(const std::string& name) const {
    return m_node.contains(name);
}

Archive Archive::Member(const std::string& name) {
    return {m_node[name], m_isReading};
}

Archive Archive::Item(size_t index) {
    return {m_node.at(index), m_isReading};
}

size_t Archive::ListOf(size_t count) {
    if (!m_isReading) m_node = json::array_t(count);
    return m_node.get_ref<json::array_t&>().size();
}

void Archive::BeginRecord() {
    if (!m_isReading) m_node = json::object();
    if (!m_node.is_object()) throw std::runtime_error("a record is expected");
}

void Archive::Visit(int64_t& value) {
    if (m_isReading && !m_node.is_number_integer()) throw std::runtime_error("a whole number is expected");
    Transfer(m_node, value, m_isReading);
}

void Archive::Visit(double& value) {
    Transfer(m_node, value, m_isReading);
}

void Archive::Visit(bool& value) {
    Transfer(m_node, value, m_isReading);
}

void Archive::Visit(std::string& value) {
    Transfer(m_node, value, m_isReading);
}

}  // namespace server
