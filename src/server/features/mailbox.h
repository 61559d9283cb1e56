// The player's letters: those a profile starts with and those that the world delivers, each with one reward.
#pragma once

#include "message/mail.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"
#include "server/core/section.h"

namespace server {

inline constexpr Result NO_SUCH_LETTER{0x3001};
inline constexpr Result LETTER_CLAIMED{0x3002};

// A letter either names a template of "config/mail.xml" or carries its own texts.
struct Letter {
    int32_t m_tmplId = 0;
    int64_t m_mailType = 0;  // not 0 for a letter that the server wrote
    int32_t m_headId = 0;
    std::string m_name;
    std::string m_title;
    std::string m_content;
    rules::Drop m_reward;

    void Saved(Archive& save);
};

// The letters of "server/letters.xml" that each profile starts with.
struct StartingLetters {
    std::map<Profile, std::vector<Letter>> m_letters;
};
StartingLetters LoadStartingLetters(const std::filesystem::path& contentDir);

// Letters on their way to players who may be away, by recipient.
class Post : public Section {
public:
    using Section::Section;
    void Saved(Archive& save) override { save("waiting", m_waiting); }

    void Deliver(int64_t playerId, Letter letter);
    std::vector<Letter> Collect(int64_t playerId);

private:
    std::map<int64_t, std::vector<Letter>> m_waiting;
};

class Mailbox : public Feature {
public:
    explicit Mailbox(Player& player) : Feature(player) { On(&Mailbox::Claim); }

    void Saved(Archive& save) override { save("letters", m_letters)("lastId", m_lastId); }
    void Create(Profile profile) override;
    void CatchUp() override;
    void PushLogin() override;

private:
    struct Kept {
        Letter m_letter;
        int32_t m_status = 1;

        void Saved(Archive& save);
    };

    void Claim(const message::MsgDoReceiveReward& request);
    void Keep(Letter letter);
    message::MailInfo Describe(int32_t id) const;

    std::map<int32_t, Kept> m_letters;  // by letter id; claimed ones stay, marked so
    int32_t m_lastId = 0;
};

}  // namespace server
