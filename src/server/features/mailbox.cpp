/*
 * Brings letters to a player from two sources: the starting letters read from server/letters.xml,
 * and the shared Post, where a letter waits under its addressee's id until that player's CatchUp
 * collects it. Either way Keep stores it under a new number as not yet received. Claiming changes
 * the status and leaves the letter in place, which is how a second claim is recognised. Login
 * pushes just the unclaimed ones.
 */
#include "server/features/mailbox.h"

#include "base/lookup.h"
#include "base/xml.h"
#include "rules/mail/mail_templates.h"
#include "server/features/item_tables.h"
#include "server/features/rewards.h"

namespace server {

namespace {

constexpr int32_t NOTRECEIVE = static_cast<int32_t>(rules::MAIL_STATUS::NOTRECEIVE);
constexpr int32_t RECEIVE = static_cast<int32_t>(rules::MAIL_STATUS::RECEIVE);

Letter ReadLetter(const base::XmlNode& row, const rules::MailTemplates& templates) {
    // The default type depends on the template attribute being there: 0 with it, 1 without.
    Letter letter{.m_tmplId = row.Int("template"),
                  .m_mailType = row.Int("type", row.Find("template") ? 0 : 1),
                  .m_headId = row.Int("head"),
                  .m_name = row.Text("name"),
                  .m_title = row.Text("title"),
                  .m_content = row.Text("content")};
    // Template 0 means that the letter brings its own text, so the next check asks for a title.
    if (letter.m_tmplId != 0 && !templates.contains(letter.m_tmplId)) row.Fail("no letter template has this id");
    if (letter.m_tmplId == 0 && letter.m_title.empty()) row.Fail("a letter without a template needs a title");
    const rules::Drops drops = ReadDrops(row);
    // A letter has room for one reward, and taking the front below needs a list that is not empty.
    if (drops.size() != 1) row.Fail("a letter carries exactly one reward");
    letter.m_reward = drops.front();
    return letter;
}

}  // namespace

void Letter::Saved(Archive& save) {
    save("template", m_tmplId)("type", m_mailType)("head", m_headId)("name", m_name)("title", m_title);
    save("content", m_content)("reward", m_reward.m_nType)("rewardId", m_reward.m_nID)("amount", m_reward.m_nAmount);
}

void Mailbox::Kept::Saved(Archive& save) {
    save("letter", m_letter)("status", m_status);
}

StartingLetters LoadStartingLetters(const std::filesystem::path& contentDir) {
    const rules::MailTemplates templates = rules::LoadMailTemplates(contentDir);
    const base::XmlNode root = base::LoadXml(contentDir / "server/letters.xml");
    StartingLetters start;
    for (const auto& [profile, name] : {std::pair(Profile::New, "new"), std::pair(Profile::Veteran, "veteran")}) {
        const base::XmlNode* letters = root.Child(name);
        // A profile may go without letters; it then has no entry, and Create keeps nothing for it.
        if (!letters) continue;
        for (const base::XmlNode& row : letters->Children("letter"))
            start.m_letters[profile].push_back(ReadLetter(row, templates));
    }
    return start;
}

void Post::Deliver(int64_t playerId, Letter letter) {
    m_waiting[playerId].push_back(std::move(letter));
    // Touched after the letter is in place, so that whatever this sets off can already collect it.
    GetWorld().Touch(playerId);
}

std::vector<Letter> Post::Collect(int64_t playerId) {
    // Extracting takes the whole entry out of the map, so waiting letters are handed over once.
    // The node is empty when nothing was waiting.
    auto mine = m_waiting.extract(playerId);
    return mine ? std::move(mine.mapped()) : std::vector<Letter>{};
}

void Mailbox::Create(Profile profile) {
    for (const Letter& letter : base::ValueOr(Table(LoadStartingLetters).m_letters, profile)) Keep(letter);
}

void Mailbox::CatchUp() {
    std::vector<Letter> arrived = Shared<Post>().Collect(PlayerId());
    if (arrived.empty()) return;
    message::MsgAckMailInfo push;
    for (Letter& letter : arrived) {
        // Keep raises m_lastId, so the next line describes the letter just stored. The two must
        // stay in this order.
        Keep(std::move(letter));
        push.mailMap[m_lastId] = Describe(m_lastId);
    }
    Push(push);
}

void Mailbox::PushLogin() {
    message::MsgAckMailInfo push;
    for (const auto& [id, kept] : m_letters)
        if (kept.m_status == NOTRECEIVE) push.mailMap[id] = Describe(id);
    Push(push);
}

void Mailbox::Keep(Letter letter) {
    // Numbers count upward: after letter 4 comes letter 5.
    m_letters[++m_lastId] = {std::move(letter), NOTRECEIVE};
}

// The id must be that of a kept letter, as the lookup throws otherwise.
message::MailInfo Mailbox::Describe(int32_t id) const {
    const Kept& kept = m_letters.at(id);
    const Letter& letter = kept.m_letter;
    return {.id = id,
            .tmplId = letter.m_tmplId,
            .mailType = letter.m_mailType,
            .status = kept.m_status,
            .rewardType = static_cast<int32_t>(letter.m_reward.m_nType),
            .rewardId = letter.m_reward.m_nID,
            .rewardValue = letter.m_reward.m_nAmount,
            .headId = letter.m_headId,
            .name = letter.m_name,
            .title = letter.m_title,
            .content = letter.m_content};
}

void Mailbox::Claim(const message::MsgDoReceiveReward& request) {
    Kept& kept = Found(base::Find(m_letters, request.m_nID), NO_SUCH_LETTER);
    Check(kept.m_status == NOTRECEIVE, LETTER_CLAIMED);
    // Set before the letter is described and the reward granted, so the push shows it as received
    // and another claim stops at the check above.
    kept.m_status = RECEIVE;
    message::MsgAckMailInfo push;
    push.mailMap[request.m_nID] = Describe(request.m_nID);
    Push(push);
    Get<Rewards>().Grant(kept.m_letter.m_reward);
}

}  // namespace server
