/*
 * Expands a compact table of dialogues into the flat rows that ConfigDataTemplate looks up. A game
 * carries its guest and three dialogues, and each spoken line carries a Chinese wording and
 * another one. makeRows walks the table, while makeRow picks the wording and derives the key and
 * the sound ids from the game's code and the dialogue's number. InitData hands makeRows to build,
 * which calls it only when the table does not yet stand for the current language. Every language
 * but Chinese gets the English wording.
 */
#include "tables/AnimeTemplate.h"

#include <fmt/core.h>

namespace kovra {
namespace {

// Label and seconds sit beside the text because they too can differ by language: the heroine's
// line in P004:2 is "talk_02" for 5 seconds in Chinese, but "talk" for 4 seconds otherwise. When a
// text changes, check both.
struct Wording {
    const char* label;
    float seconds;
    const char* text;
};

// Both wordings share the animation; only the label, the time and the text depend on the language.
struct Line {
    const char* animation;
    Wording chinese;
    Wording other;
};

// The heroine's line is stored before the guest's whoever speaks first; princessFirst alone
// carries the speaking order.
struct Dialogue {
    bool princessFirst;
    Line princess;
    Line guest;
    // Entries that leave this out get -1, which goes unchanged into healthModelIndex. Only the
    // three P009 dialogues set it.
    int patient = -1;
};

struct Game {
    const char* code;
    // A modelNo of ModelTemplate: 6 is the princess with skin "c", 3 the prince with skin "b".
    int guestModelNo;
    const char* guestSpeaker; // as the sound ids name the guest
    // All three must be filled in. makeRows visits the whole array, and an omitted entry would
    // hold null texts, from which no std::string can be built.
    Dialogue dialogues[3];
};

// Names for the princessFirst flag, so that an entry in the table shows who opens the dialogue.
constexpr bool heroineFirst = true, hostFirst = false;
// These repeat the numbers of model1, model7 and model8 in ModelTemplate; a renumbering there has
// to be carried over here.
constexpr int heroine = 1, dog = 7, cat = 8;

// clang-format off
constexpr Game games[] = {
    {"P004", 6, "otherprincess", {
        {hostFirst,
         {"aniCoversmile",
          {"talk", 3, "好呀, 米歇尔, 我真是太期待了!"},
          {"talk", 3, "Wonderful~ it couldn't be better, Michelle."}},
         {"aniIdle01",
          {"talk_02", 3, "来画一个我们国家流行的脸部彩绘如何~?"},
          {"talk_02", 3, "How about doing a special face painting that is popular in our country?"}}},
        {heroineFirst,
         {"aniSmile",
          {"talk_02", 5, "米歇尔，我想画一个你们这流行的脸部彩绘呢！"},
          {"talk", 4, "Michelle, I want to make a cool face painting like yours."}},
         {"aniHappy",
          {"talk_02", 3, "你这么可爱, 一定画什么花纹都漂亮!"},
          {"talk_02", 4, "Great! I think anything would look good on your pretty face."}}},
        {heroineFirst,
         {"aniCoversmile",
          {"talk", 4, "你们这儿的许多人脸上都画着漂亮的花纹呢!"},
          {"talk", 3, "Many people here have pretty paintings on their faces."}},
         {"aniNod",
          {"talk", 3, "是呀!这是我们的传统花纹呢."},
          {"talk", 3, "Yes. That's our traditonal custom."}}},
    }},
    {"P006", 3, "prince", {
        {hostFirst,
         {"aniWow",
          {"talk", 1, "哇哦!"},
          {"talk", 1, "Wow~"}},
         {"aniSalute",
          {"talk_02", 4, "我们国家有古老又特别的泡咖啡方式哦!"},
          {"talk", 4, "We have a special way to make coffee here."}}},
        {hostFirst,
         {"aniLookdown",
          {"talk", 4, "想必做成的可可蛋糕和咖啡一样美味!"},
          {"talk", 4, "Sounds nice. So the chocolate cake and coffee here must be pretty tasty."}},
         {"aniIdle01",
          {"talk_02", 5, "充足的阳光让可可和咖啡豆在这里生长得特别好."},
          {"talk", 4, "With plenty of sunshine, the cocoa and coffee beans grow very well."}}},
        {hostFirst,
         {"aniWave",
          {"talk", 3, "哇哦!真是太期待啦!"},
          {"talk", 2, "Wow, that would be great."}},
         {"aniNod",
          {"talk", 3, "柯娃,我带你喝我们这特色的下午茶吧!"},
          {"talk", 4, "Kovy, let's go and have some afternoon tea."}}},
    }},
    {"P008", 2, "prince", {
        {hostFirst,
         {"aniWave",
          {"talk", 3, "好呀!不如我们马上开始吧!"},
          {"talk", 3, "Yes. Let's do it now."}},
         {"aniSmile",
          {"talk", 3, "柯娃, 想不想改变一下发型?"},
          {"talk", 3, "Hey Kovy, do you want to change your hairstyle?"}}},
        {heroineFirst,
         {"aniLookup",
          {"talk_02", 4, "乔斯, 我发现你们国家的人都很喜欢染发呢!"},
          {"talk", 4, "Joyce, it seems like many people in your country like to have their hair dyed."}},
         {"aniIdle01",
          {"talk_02", 4, "哈哈~是不是觉得冰雪世界也变得色彩缤纷了~"},
          {"talk", 3, "Yep. We love colorful hairdos."}}},
        {heroineFirst,
         {"aniCoversmile",
          {"talk", 4, "嘿, 乔斯!我今天想换个独特的发型呢."},
          {"talk", 4, "Hi Joyce, today I wanna create a unique hairstyle."}},
         {"aniSalute",
          {"talk", 2, "期待你的新发型哟~"},
          {"talk", 3, "I'm looking forward to seeing your new look."}}},
    }},
    {"P009", 5, "otherprincess", {
        {heroineFirst,
         {"aniSad",
          {"talk", 5, "哎,安吉拉, 我们走了好远的路, 小狗都累病了!"},
          {"talk", 4, "Angela, the puppy doesn't feel well after going on his long walk."}},
         {"aniSad",
          {"talk", 3, "我们这儿比较偏远, 是容易水土不服的."},
          {"talk", 2, "It can be hard to adapt to a new country"}}, dog},
        {heroineFirst,
         {"aniSnot",
          {"talk", 5, "糟糕!安吉拉, 我觉得好像有点不舒服!"},
          {"talk", 3, "I feel a little bit sick, Angela."}},
         {"aniShoke",
          {"talk", 3, "你一定是中了巫婆的法术!我会治好你的!"},
          {"talk", 2, "Let me help you, my dear friend."}}, heroine},
        {heroineFirst,
         {"aniShoke",
          {"talk", 3, "哎呀!我的猫咪受伤了!"},
          {"talk", 3, "Oh, no. My little kitty got hurt."}},
         {"aniNod",
          {"talk_02", 2, "别太担心了, 我们一起来治疗它吧!"},
          {"talk_02", 3, "Don't worry, we can make her better."}}, cat},
    }},
    {"P010", 4, "otherprincess", {
        {heroineFirst,
         {"aniWow",
          {"talk", 3, "紫琳，你们这里的美食真多啊."},
          {"talk", 3, "You have so many different gourmet foods here."}},
         {"aniNod",
          {"talk", 2, "是啊!我今天来教你做吧!"},
          {"talk", 3, "Yes. Let me teach you to cook something."}}},
        {heroineFirst,
         {"aniHappy",
          {"talk", 3, "紫琳，你们这里的人真热情~"},
          {"talk", 3, "People in your country are very hospitable."}},
         {"aniSmile",
          {"talk", 3, "没错，现在来尝尝我们国家的美味吧！"},
          {"talk", 4, "Yes, that's right. Well, come and enjoy the gourmet food."}}},
        {hostFirst,
         {"aniCoversmile",
          {"talk_02", 5, "好呀！烹饪也是了解一个国家文化的好方法呢！"},
          {"talk", 3, "Great! That's a good way to get to know your culture."}},
         {"aniSalute",
          {"talk", 3, "让我来教你做我国的传统美食吧！"},
          {"talk", 3, "Hey, help me cook this traditional food."}}},
    }},
};
// clang-format on

AnimeTemplate makeRow(const Game& game, int number, bool chinese) {
    // The number counts from 1, as in the keys, and must lie between 1 and 3.
    const Dialogue& dialogue = game.dialogues[number - 1];
    const Wording& princess = chinese ? dialogue.princess.chinese : dialogue.princess.other;
    const Wording& guest = chinese ? dialogue.guest.chinese : dialogue.guest.other;
    // Sounds are numbered through the game, two for each dialogue: the heroine has the odd number
    // and the guest the even one. Dialogue 2 of P009 gives "P009:0003_princess" and
    // "P009:0004_otherprincess". The speaking order plays no part: in P004:1 the host opens, yet
    // the heroine has 0001. The ids are also the same in every language. These initialisers must
    // keep the order in which AnimeTemplate declares its fields.
    return {
        .key = fmt::format("{}:{}", game.code, number),
        .princessFirst = dialogue.princessFirst,
        .princessSound = fmt::format("{}:{:04}_princess", game.code, 2 * number - 1),
        .princessText = princess.text,
        .princessAni = dialogue.princess.animation,
        .princessLabel = princess.label,
        .princessTime = princess.seconds,
        .guestModelNo = game.guestModelNo,
        .guestSound = fmt::format("{}:{:04}_{}", game.code, 2 * number, game.guestSpeaker),
        .guestText = guest.text,
        .guestAni = dialogue.guest.animation,
        .guestLabel = guest.label,
        .guestTime = guest.seconds,
        .healthModelIndex = dialogue.patient,
    };
}

// Five games with three dialogues each give fifteen rows, from "P004:1" to "P010:3".
std::vector<AnimeTemplate> makeRows(const std::string& language) {
    std::vector<AnimeTemplate> rows;
    for (const Game& game : games) {
        for (int number = 1; number <= std::ssize(game.dialogues); ++number) {
            rows.push_back(makeRow(game, number, language == ConfigLanguageSetting::chineseName));
        }
    }
    return rows;
}

} // namespace

// The lookups of ConfigDataTemplate call this before they read the table, so a change of language
// takes effect at the next lookup.
void AnimeTemplate::InitData() {
    ConfigDataTemplate<AnimeTemplate>::build(makeRows);
}

} // namespace kovra
