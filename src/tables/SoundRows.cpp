/*
 * Lists the game's sounds as groups of rows, one group for the music, one for what all scenes
 * share and one for each scene. A row joins a key to its files and, where needed, to a time in
 * seconds and a list of rows that can refuse it. The lists are comma-separated keys: a bare key
 * means a row of the same group, and a prefix such as "P007:" reaches into another group. Because
 * the lists are plain text, the compiler does not notice when a key is renamed in a row but not in
 * the lists that name it.
 */
#include "tables/SoundRows.h"

namespace kovra::sound_rows {
namespace {

// These three spell out their second value as 0, while a bare name in the tables leaves it to
// Files and a pair such as {"kovra_giggle", 2} gives its own. The camera sound is written as a
// path with folder and extension, unlike the bare names, and two rows of "Common" share it,
// "camera" and "0011", so both change together when the file is moved.
constexpr Files noFile{"", 0}, blankFile{" ", 0}, camera{"sound/camera.wav", 0};

// Lines that must not talk over each other. Entries that name no row never refuse anything.
constexpr const char* commonVoices =
    "0021_prince,0022_prince,0023_otherprincess,0024_otherprincess,0025_princess,0026_princess,"
    "0027_princess,0028_princess,0029_princess,0030_princess,0031_princess,0032_prince";
// The photo wall's lines belong to "Common" too, but form a circle of their own: the three rows
// refuse each other, while the lines of commonVoices neither refuse them nor are refused by them.
// A photo wall line moved to the other list would start to wait for the greetings and laughs of
// the scenes.
constexpr const char* photoWallVoices = "0051_princess,0052_princess,0053_princess";
// Of the heroine's lines in "Home", only the invitation and the giggle exclude each other. Her
// greeting "0001_princess" and "0007_princess" carry no list and are not named here, so they
// neither give way to these two nor hold them back.
constexpr const char* titleVoices = "0005_princess,0006_princess";
// All six spoken lines of "P002" are here and all six carry the list, so each can refuse the other
// five and its own repetition. The effects from "0007" on are left out, which lets a piece snap
// into place while she is speaking.
constexpr const char* puzzleVoices =
    "0001_princess,0002_princess,0003_princess,0004_princess,0005_princess,0006_princess";
// The first five keys are the same as in puzzleVoices but mean other rows, because a bare key is
// looked up in the group of the row that carries the list. The gap between "0005_princess" and
// "0011_princess" is where the effects of "P003" are numbered; they take no part in this.
constexpr const char* trunkVoices =
    "0001_princess,0002_princess,0003_princess,0004_princess,0005_princess,0011_princess,0013_princess";
// This circle mixes speech with effects: the five keys without a suffix are sounds such as the
// lifted wand and the eraser, and they give way to her two lines just as the lines give way to
// them. Note that "0013_princess" is listed but "0013", the shimmer of the paint, is not; the
// suffix is part of the key, so the shimmer is never held back by this list.
constexpr const char* facePaintingCues = "0007_princess,0013_princess,0008,0009,0010,0011,0012";
// The number of zeros matters here. "00013_princess" and "0013_princess" are two different rows of
// "P005", the first with "kovra_lovely" and the second with "kovra_well_done", so evening out the
// digits would make their keys collide. "0006" is no voice but the twinkle, which carries this
// list as well and therefore waits for the speakers.
constexpr const char* petVoices =
    "0006,0007_otherprincess,0008_otherprincess,0009_otherprincess,00010_princess,00011_princess,"
    "00013_princess,0013_princess";
// Carried by two of the host's rows, the question which pet it shall be, "0007_otherprincess", and
// her humming, "0022_otherprincess". Her other two lines, "0008_otherprincess" and
// "0009_otherprincess", use petVoices, so a change to the one list does not reach all that she
// says.
constexpr const char* petHostVoices =
    "0006,0007_otherprincess,0008_otherprincess,0009_otherprincess,00010_princess,00011_princess,"
    "00013_princess,P005:0013_princess:P005:0022_princess";
// Carried only by "0007_prince", the prince's confirmation of coffee. It has to respect more than
// the brewing lines: the question which treat it shall be, "0016_prince", and the answer for the
// other choice, "0008_prince" of the cake group "P007". With the prefix left out, that last key
// would be looked for in "P006", where "0008" belongs to the princess.
constexpr const char* coffeeChoiceVoices =
    "0007_prince,0008_princess,0009_princess,0010_princess,0016_prince,P007:0008_prince,0016_prince,"
    "P007:0008_prince,0007_prince";
// For her three lines while the coffee is made. The question "0016_prince" is not among the
// entries, so it does not keep her from speaking; only the confirmation "0007_prince" and her own
// lines do.
constexpr const char* coffeeVoices = "0007_prince,0008_princess,0009_princess,0010_princess";
// Carried by the question "0016_prince" alone. It is refused by itself and by the two possible
// answers, coffee in this group and cake in "P007", so the prince does not ask again while he is
// confirming a choice. Her brewing lines are not named and do not stop him.
constexpr const char* treatQuestionVoices = "0016_prince,P007:0008_prince,0007_prince";
// The counterpart of coffeeChoiceVoices, carried only by "0008_prince" in "P007". Seen from here
// the cake answer is the local key, and the question and the coffee answer need the prefix
// "P006:". When one of these three rows is renamed, the change has to be made in the coffee lists
// as well as here.
constexpr const char* cakeChoiceVoices =
    "0009_princess,0010_princess,0011_princess,0012_princess,0013_princess,0014_princess,0015_princess,"
    "P006:0016_prince,0008_prince,P006:0007_prince";
// For her eight lines during the baking, "0009_princess" to "0016_princess". It names all of them
// and the prince's confirmation "0008_prince", but nothing of the coffee group, since only that
// confirmation has to look across to the other choice.
constexpr const char* cakeVoices =
    "0008_prince,0009_princess,0010_princess,0011_princess,0012_princess,0013_princess,0014_princess,"
    "0015_princess,0016_princess";
// One of the keys, "00010_princess", has five digits, and the row in "P008" is spelled the same
// way. They match only as long as both keep the extra zero. The conversation before the treatment,
// "0001_princess" to "0006_prince", carries no list and is not named, so it stands outside this
// circle.
constexpr const char* salonVoices =
    "0007_princess,0008_princess,0009_princess,00010_princess,0011_princess,0012_princess,0013_princess,"
    "0014_princess,0015_princess";
// The six lines she speaks during the treatment, four in a row and two that are numbered after the
// effects, "0024_princess" and "0027_princess". All six carry the list. The sounds of the pets and
// the instruments between them do not, so a yelp or the heartbeat can be heard together with her
// voice.
constexpr const char* doctorVoices =
    "0007_princess,0008_princess,0009_princess,0010_princess,,0024_princess,,0027_princess";
// Carried only by the question which dish it shall be, "0007_otherprincess". Beyond the lines of
// its own group it respects the answers for the other two dishes, which both have the key
// "0006_otherprincess", one in "P011" and one in "P012"; without the prefixes the two could not be
// told apart.
constexpr const char* dishQuestionVoices =
    "0007_otherprincess,0008_otherprincess,0009_princess,0010_princess,0011_princess,0012_princess,"
    "0013_princess,0014_princess,P011:0006_otherprincess,P012:0006_otherprincess";
// The same eight local lines as in dishQuestionVoices, without the two answers of the other
// groups. It serves "0008_otherprincess" and the princess's lines from "0009_princess" to
// "0014_princess". A line added to the making of sushi belongs in both lists if the question is to
// wait for it too.
constexpr const char* sushiVoices =
    "0007_otherprincess,0008_otherprincess,0009_princess,0010_princess,0011_princess,0012_princess,"
    "0013_princess,0014_princess";
// Carried by the noodle answer, "0006_otherprincess" in "P011". It names the question in "P010",
// itself and the stir-fry answer in "P012", but none of the cooking lines, so the answer is not
// refused by anything the princess says at the stove.
constexpr const char* noodleChoiceVoices =
    "P010:0007_otherprincess,0006_otherprincess,P012:0006_otherprincess";
// Her four cooking lines, which refuse only each other. "0015_princess", her cheer, is left out
// and carries the list itself instead, so it can be heard over any of these four.
constexpr const char* noodleVoices = "0010_princess,0011_princess,0012_princess,0013_princess";
// Carried by the stir-fry answer, "0006_otherprincess" in "P012". Unlike the noodle answer it also
// waits for the princess's cooking lines. The local key and the last entry look alike but are two
// rows: without a prefix it is this group's answer, with "P011:" the one for noodles.
constexpr const char* wokChoiceVoices =
    "0006_otherprincess,0007_princess,0008_princess,0009_princess,0010_princess,0011_princess,"
    "0013_princess,P010:0007_otherprincess,P011:0006_otherprincess";
// For her lines from "0007_princess" to "0011_princess". It names the answer "0006_otherprincess"
// as well, so that one and these five hold each other back. The dishes of the other groups are
// missing here because only the answer has to look across to them.
constexpr const char* wokVoices =
    "0006_otherprincess,0007_princess,0008_princess,0009_princess,0010_princess,0011_princess,0013_princess";
// Serves two groups, "P014" and "P015", with one text. That works because no entry has a prefix:
// each key is found in the group of the row that carries it, so the feast's lines do not refuse
// those of the tea party. A prefix on any entry would tie both groups to the same one.
constexpr const char* tableVoices =
    "0001_prince,0002_prince,0003_otherprincess,0004_otherprincess,0005_princess,0006_princess,0007_prince,"
    "0008_otherprincess,0009_princess";

// The feast and the tea party have the same nine lines and differ only in the time of the
// heroine's last one. "P014" passes 5, the same as for the two other guests' lines of that kind,
// and "P015" passes 3. Whatever else is changed here changes in both groups.
std::vector<Row> tableTalk(float heroineYumSeconds) {
    // All nine rows carry tableVoices, and it names all nine, so whoever is speaking holds back
    // the whole table, including a repetition of the same line. A tenth line needs its key in that
    // list too, or it would give way to the others without holding them back.
    return {
        {"0001_prince", {"prince_hungry", 2}, 4, tableVoices},
        {"0002_prince", {"prince_laugh", 2}, 4, tableVoices},
        {"0003_otherprincess", {"friend_hungry", 2}, 4, tableVoices},
        {"0004_otherprincess", {"friend_giggle", 2}, 4, tableVoices},
        {"0005_princess", {"kovra_hungry", 2}, 4, tableVoices},
        {"0006_princess", {"kovra_giggle", 2}, 4, tableVoices},
        {"0007_prince", {"prince_yum", 2}, 5, tableVoices},
        {"0008_otherprincess", {"friend_yum", 2}, 5, tableVoices},
        {"0009_princess", {"kovra_yum", 2}, heroineYumSeconds, tableVoices},
    };
}

} // namespace

// Each call builds the whole set anew, so a caller that needs it more than once should keep the
// result. A row may stop after its files; the time is one number or a pair such as {5.5f, 4}, and
// the list comes last. The suffix belongs to the key: "0016" and "0016_princess" in "Home" are
// separate rows. The number beside a file name goes with the recording, so "kovra_lovely" has 3 in
// each group that uses it. In "Common", the rows from "0032_princess" to "0039_prince" carry
// commonVoices without being named there: they give way but hold nobody back.
std::vector<Group> groups() {
    // clang-format off
    return {
        // Music
        {"BG", {
            {"001", "tune_voyage"},
            {"002", "tune_rose_palace"},
            {"003", "tune_flower_garden"},
            {"004", "tune_cocoa_hills"},
            {"005", "tune_celebration"},
            {"006", "tune_healing_forest"},
            {"007", "tune_lanterns"},
        }},
        // Shared by all scenes
        {"Common", {
            {"ocean", "ocean_waves"},
            {"beach", "beach_surf"},
            {"button", "button"},
            {"camera", camera},
            {"close", "close"},
            {"popup", "popup"},
            {"cute", "cute"},
            {"0001", "hint_chime"},
            {"0002", "menu_slide", 0.5f},
            {"0003", "dish_slide"},
            {"0004", "sparkle"},
            {"0005", "result_fanfare"},
            {"0006", "slide_in"},
            {"0007", "dish_set_down"},
            {"0008_princess", {"kovra_looks_tasty", 2}},
            {"0009", "not_there", 2, itself},
            {"0010", "not_yet", 2, itself},
            {"0011", camera},
            {"0012", "star_counted"},
            {"0013", "sparkle"},
            {"0014", "pop"},
            {"0015", "pick_up"},
            {"0016", "put_down"},
            {"0017", "magic_curtain"},
            {"0018", "star_pulse"},
            {"0019", "magic_appear"},
            {"0020", "step_done"},
            {"0021", "choice_made"},
            {"0022_prince", {"prince_hum", 2}, {6.5f, 5}, commonVoices},
            {"0024_otherprincess", {"friend_hum", 2}, 5, commonVoices},
            {"0025_princess", "kovra_smile", {6.5f, 5}, commonVoices},
            {"0026_princess", "kovra_hello", {5.5f, 4}, commonVoices},
            {"0027_princess", "kovra_happy", {5.5f, 4}, commonVoices},
            {"0028_princess", {"kovra_hum", 2}, {5.5f, 4}, commonVoices},
            {"0029_princess", {"kovra_giggle", 2}, {5.5f, 4}, commonVoices},
            {"0030_princess", "kovra_admire", {5.5f, 5}, commonVoices},
            {"0031_princess", "kovra_wonder", {5.5f, 4}, commonVoices},
            {"0032_princess", "kovra_wow", {5.5f, 4}, commonVoices},
            {"0033_princess", "kovra_curtsey", {5.5f, 4}, commonVoices},
            {"0034_princess", "kovra_my_hair", {3.5f, 2}, commonVoices},
            {"0035", {"cat_meow", 2}, 0, commonVoices},
            {"0036", {"dog_bark", 2}, 0, commonVoices},
            {"0037_princess", "kovra_yes", 5, commonVoices},
            {"0038_otherprincess", {"friend_hello", 2}, 5, commonVoices},
            {"0039_prince", {"prince_hello", 2}, 2, commonVoices},
            {"0040_princess", "kovra_a_gift"},
            {"0041_princess", {"kovra_well_done", 3}},
            {"0042_princess", "kovra_wow"},
            {"0043_princess", "kovra_thank_you"},
            {"0044_princess", {"kovra_lovely", 3}},
            {"0045_princess", "kovra_lets_go"},
            {"0046_princess", {"kovra_we_did_it", 2}},
            {"0047_princess", "kovra_one_star"},
            {"0048_princess", "kovra_two_stars"},
            {"0049_princess", "kovra_three_stars"},
            {"0050_princess", "kovra_photo_saved", {3, 0}},
            {"0051_princess", "kovra_our_photos", {4.5f, 3}, photoWallVoices},
            {"0052_princess", {"kovra_lovely", 3}, {4.5f, 5}, photoWallVoices},
            {"0053_princess", {"kovra_tap_a_photo", 2}, {4.5f, 5}, photoWallVoices},
            {"0054", "game_complete"},
            {"0055", "applause"},
            {"0056", "bird_flutter"},
            {"0057", "sparkle"},
            {"0058", {"knife_chop", 2}},
            {"0059", {"munch", 2}},
            {"0060", "first_bite"},
            {"0061", "gift_opens"},
            {"0063", "gift_revealed"},
            {"0065", "dress_arrives"},
            {"0066", {"dress_up", 2}},
            {"0067", "twinkle"},
            {"0068", {"munch", 2}},
            {"0069", "take_off"},
            {"0070", {"bird_chirp", 2}},
            {"0071", "unlock_shimmer"},
            {"0072", "unlock_done"},
            {"0073", "star_earned"},
            {"0074", "applause"},
            {"0075", "boat_leaves"},
            {"0039", "star_lights"}, // with every progress star that lights
        }},
        // Title and world map
        {"Home", {
            {"0001_princess", "kovra_hello"},
            {"0002", "pop"},
            {"0003", {"dolphin_splash", 2}},
            {"0004", "boat_leaves"},
            {"0005_princess", {"kovra_come_and_play", 3}, 5, titleVoices},
            {"0006_princess", {"kovra_giggle", 2}, 5, titleVoices},
            {"0007_princess", "kovra_lets_go"},
            {"0016_princess", blankFile},
            {"0016", "sparkle"},
            {"50_princess", "kovra_off_we_go"}, // as the boat sets sail
        }},
        // The heroine's room
        {"P001", {
            {"0001_princess", "kovra_hello"},
            {"0002_princess", {"kovra_come_and_play", 3}},
            {"0003_princess", {"kovra_lovely", 3}},
            {"0004_princess", "kovra_wow"},
            {"0005_princess", "kovra_admire"},
            {"0006_princess", "kovra_wonder"},
            {"0007_princess", "kovra_happy"},
            {"0008_princess", noFile},
            {"0009_princess", noFile},
            {"0010_princess", noFile},
            {"0011_princess", noFile},
            {"0012_princess", noFile},
            {"0013_princess", noFile},
            {"0014_princess", noFile},
            {"0015", "wardrobe_rustle"},
            {"0016", "sparkle"},
            {"0017", "chest_opens"},
        }},
        // Jigsaw
        {"P002", {
            {"0001_princess", "kovra_choose_a_puzzle", {3.5f, 2}, puzzleVoices},
            {"0002_princess", "kovra_lets_puzzle", 4, puzzleVoices},
            {"0003_princess", {"kovra_hum", 2}, {5.5f, 3}, puzzleVoices},
            {"0004_princess", "kovra_look_here", 3, puzzleVoices},
            {"0005_princess", "kovra_nearly_done", 2, puzzleVoices},
            {"0006_princess", {"kovra_we_did_it", 2}, 4, puzzleVoices},
            {"0007", "twinkle"},
            {"0008", "game_complete"},
            {"0009", "hint_chime"},
            {"0010", "last_hint"},
            {"0011", "not_there", 2, "Common:0011"},
            {"0012", "toy_squeak"},
            {"0013", "choice_made"},
            {"0014", "piece_snaps"},
        }},
        // Packing the trunk
        {"P003", {
            {"0001_princess", "kovra_lets_pack", 4, trunkVoices},
            {"0002_princess", {"kovra_what_is_next", 2}, 4, trunkVoices},
            {"0003_princess", "kovra_my_make_up", 4, trunkVoices},
            {"0004_princess", {"kovra_not_that", 2}, 5, trunkVoices},
            {"0005_princess", {"kovra_well_done", 3}, 3, trunkVoices},
            {"0006", "put_down"},
            {"0007", "not_there", 2, itself},
            {"0008", "Common1_cue"},
            {"0009", "bubble_pop"},
            {"0010", "step_done"},
            {"0011_princess", {"kovra_we_did_it", 2}, 3, trunkVoices},
            {"0012", "trunk_rattle"},
            {"0013_princess", {"kovra_giggle", 2}, 5, trunkVoices},
            {"0014", "trunk_thump"},
        }},
        // Face painting
        {"P004", {
            {"0001_princess", "kovra_face_painting_talk1"},
            {"0002_otherprincess", "michelle_talk1"},
            {"0003_princess", "kovra_face_painting_talk2"},
            {"0004_otherprincess", "michelle_talk2"},
            {"0005_princess", "kovra_face_painting_talk3"},
            {"0006_otherprincess", "michelle_talk3"},
            {"0007_princess", "kovra_paint_my_face", 4, facePaintingCues},
            {"0008", "wand_lifted", 4, facePaintingCues},
            {"0009", "magic_appear", 4, facePaintingCues},
            {"0010", "sticker_time", 4, facePaintingCues},
            {"0011", "eraser_rub", 4, facePaintingCues},
            {"0012", "sticker_stuck", 4, facePaintingCues},
            {"0013_princess", {"kovra_lovely", 3}, 4, facePaintingCues},
            {"0013", "paint_shimmer"},
        }},
        // Pet crown
        {"P005", {
            {"0001", "pop"},
            {"0002", "gem_set"},
            {"0003", "not_there", 2, itself},
            {"0004", {"cat_meow", 2}},
            {"0005", {"dog_bark", 2}},
            {"0006", "twinkle", 4, petVoices},
            {"0007_otherprincess", "angela_which_pet", 5, petHostVoices},
            {"0008_otherprincess", "angela_good_choice", 4, petVoices},
            {"0009_otherprincess", "angela_well_done", 3, petVoices},
            {"00010_princess", "kovra_choose_a_crown", 4, petVoices},
            {"00011_princess", "kovra_look_here", 5, petVoices},
            {"00013_princess", {"kovra_lovely", 3}, 5, petVoices},
            {"0013_princess", {"kovra_well_done", 3}, 4, petVoices},
            {"0014_dog", {"dog_happy", 2}},
            {"0015_dog", "dog_whine"},
            {"0016_dog", "dog_pant"},
            {"0017_dog", {"dog_bark", 2}},
            {"0018_cat", {"cat_happy", 2}},
            {"0019_cat", "cat_sad"},
            {"0020_cat", "cat_purr"},
            {"0021_cat", {"cat_meow", 2}},
            {"0022_otherprincess", {"angela_hum", 2}, 0, petHostVoices},
            {"0023", "crown_set"},
        }},
        // Coffee
        {"P006", {
            {"0001_princess", "kovra_cafe_talk1"},
            {"0002_prince", "prince_talk1"},
            {"0003_princess", "kovra_cafe_talk2"},
            {"0004_prince", "prince_talk2"},
            {"0005_princess", "kovra_cafe_talk3"},
            {"0006_prince", "prince_talk3"},
            {"0007_prince", "prince_coffee_it_is", 5, coffeeChoiceVoices},
            {"0008_princess", "kovra_lets_brew", 4, coffeeVoices},
            {"0009_princess", "kovra_coffee_is_ready", 5, coffeeVoices},
            {"0010_princess", "kovra_smells_good", 5, coffeeVoices},
            {"0011", "beans_pour"},
            {"0012", "grinder_set_down"},
            {"0013", "grinder_turns", 0.5f, itself},
            {"0014", "water_pour"},
            {"0015", "powder_pour"},
            {"0016_prince", {"prince_which_treat", 2}, 5, treatQuestionVoices},
            {"0017", "switch_click"},
            {"0018", "pot_lifted"},
            {"0019", "milk_art_swirl"},
            {"0020", "milk_pour"},
            {"0021", "twinkle"},
            {"0022", "sprinkle"},
            {"0023", "coffee_bubbles"},
            {"0024", {"sip", 2}},
            {"0025", "coffee_pour"},
            {"0026", {"spoon_stir", 3}, 1.5f, itself},
            {"0027", "stove_flame"},
        }},
        // Cake
        {"P007", {
            {"0001", "bag_rustle"},
            {"0002", "flour_pour"},
            {"0003", "egg_crack"},
            {"0004", "egg_plop"},
            {"0005", "chocolate_tumble"},
            {"0006", "whisk_set_down"},
            {"0007", "pop"},
            {"0008_prince", "prince_cake_it_is", 5, cakeChoiceVoices},
            {"0009_princess", "kovra_lets_bake", 5, cakeVoices},
            {"0010_princess", "kovra_cake_is_ready", 4, cakeVoices},
            {"0011_princess", "kovra_white_chocolate", 3, cakeVoices},
            {"0012_princess", "kovra_dark_chocolate", 4, cakeVoices},
            {"0013_princess", "kovra_wow", 2, cakeVoices},
            {"0014_princess", "kovra_smells_good", 3, cakeVoices},
            {"0015_princess", "kovra_lets_decorate", 5, cakeVoices},
            {"0016_princess", {"kovra_lovely", 3}, 5, cakeVoices},
            {"0018", {"whisk", 3}, 0.2f, itself},
            {"0019", "batter_pour"},
            {"0020", "bowl_knock"},
            {"0021", "switch_click"},
            {"0022", "oven_hum"},
            {"0023", "oven_door"},
            {"0024", "oven_bell"},
            {"0025", "knife_lifted"},
            {"0026", {"cream_spread", 2}, 0.7f, itself},
            {"0027", "topping_set"},
            {"0028", "sprinkle"},
            {"0029", "twinkle"},
            {"0030", "tin_slides_in"},
        }},
        // Hair salon
        {"P008", {
            {"0001_princess", "kovra_salon_talk1"},
            {"0002_prince", "joyce_talk1"},
            {"0003_princess", "kovra_salon_talk2"},
            {"0004_prince", "joyce_talk2"},
            {"0005_princess", "kovra_salon_talk3"},
            {"0006_prince", "joyce_talk3"},
            {"0007_princess", "kovra_lets_wash", 4, salonVoices},
            {"0008_princess", "kovra_so_sparkly", 5, salonVoices},
            {"0009_princess", "kovra_splashy", 4, salonVoices},
            {"00010_princess", "kovra_so_warm", 4, salonVoices},
            {"0011_princess", "kovra_nice_and_smooth", 5, salonVoices},
            {"0012_princess", "kovra_wow", {5, 2}, salonVoices},
            {"0013_princess", {"kovra_lovely", 3}, 5, salonVoices},
            {"0014_princess", "kovra_my_hair", 5, salonVoices},
            {"0015_princess", "kovra_thank_you", 5, salonVoices},
            {"0016", "spray"},
            {"0017", "scissors_snip", 0.7f, itself},
            {"0018", "hair_dryer"},
            {"0019", {"comb", 2}},
            {"0020", "sparkle"},
            {"0021", "bubble_pop"},
            {"0022", "hair_gust"},
        }},
        // Doctor
        {"P009", {
            {"0001_princess", "kovra_doctor_talk1"},
            {"0002_otherprincess", "angela_talk1"},
            {"0003_princess", "kovra_doctor_talk2"},
            {"0004_otherprincess", "angela_talk2"},
            {"0005_princess", "kovra_doctor_talk3"},
            {"0006_otherprincess", "angela_talk3"},
            {"0007_princess", "kovra_i_feel_ill", 3, doctorVoices},
            {"0008_princess", {"kovra_sigh", 2}, 3, doctorVoices},
            {"0009_princess", {"kovra_ouch", 2}, 2, doctorVoices},
            {"0010_princess", {"kovra_much_better", 2}, 4, doctorVoices},
            {"0011", "cat_sad"},
            {"0012", "dog_whine"},
            {"0013", "cat_whimper"},
            {"0014", "dog_whimper"},
            {"0015", "thorn_pulled"},
            {"0016", "cold_pack_set"},
            {"0017", "tray_clink"},
            {"0018", "injection"},
            {"0019", "nose_wipe", 0.7f, itself},
            {"0020", "heartbeat"},
            {"0021", "cotton_dab", 0.7f, itself},
            {"0022", "drip"},
            {"0023", "plaster_stuck"},
            {"0024_princess", "kovra_oh_dear", 2, doctorVoices},
            {"0025", "cat_yelp"},
            {"0026", "dog_yelp"},
            {"0027_princess", "kovra_all_better", 2, doctorVoices},
        }},
        // Dish menu and sushi
        {"P010", {
            {"0001_princess", "kovra_kitchen_talk1"},
            {"0002_otherprincess", "zilin_talk1"},
            {"0003_princess", "kovra_kitchen_talk2"},
            {"0004_otherprincess", "zilin_talk2"},
            {"0005_princess", "kovra_kitchen_talk3"},
            {"0006_otherprincess", "zilin_talk3"},
            {"0007_otherprincess", {"zilin_which_dish", 3}, 5, dishQuestionVoices},
            {"0008_otherprincess", "zilin_sushi_it_is", 4, sushiVoices},
            {"0009_princess", "kovra_lay_the_nori", 3, sushiVoices},
            {"0010_princess", "kovra_lets_cut", 3, sushiVoices},
            {"0011_princess", "kovra_lets_decorate", 3, sushiVoices},
            {"0012_princess", "kovra_choose_fillings", 3, sushiVoices},
            {"0013_princess", "kovra_roll_it_up", 3, sushiVoices},
            {"0014_princess", "kovra_dinner_is_ready", 3, sushiVoices},
            {"0015", "topping_set"},
            {"0016", "nori_rustle"},
            {"0017", {"rice_pat", 2}, 0.6f, itself},
            {"0018", "mat_roll", 0.5f, itself},
            {"0019", "step_done"},
            {"0020", "put_down"},
            {"0021", "dish_done"},
            {"0022", "pop"},
        }},
        // Fried noodles
        {"P011", {
            {"0001", "stove_flame"},
            {"0002", "slide_in"},
            {"0003", "oil_pour"},
            {"0004", "oil_sizzle"},
            {"0005", {"wok_stir", 2}, 1, itself},
            {"0006_otherprincess", "zilin_noodles_it_is", 5, noodleChoiceVoices},
            {"0007", "noodles_drop"},
            {"0008", "food_into_oil"},
            {"0009_princess", noFile},
            {"0010_princess", "kovra_lets_decorate", 4, noodleVoices},
            {"0011_princess", "kovra_dinner_is_ready", 4, noodleVoices},
            {"0012_princess", "kovra_pour_the_oil", 3, noodleVoices},
            {"0013_princess", "kovra_light_the_stove", 5, noodleVoices},
            {"0014", "topping_set"},
            {"0015_princess", {"kovra_whee", 2}, 4, itself},
            {"0016", "switch_click"},
            {"0017", "pan_toss"},
            {"0018", "dish_done"},
            {"0019", "dish_set_down"},
        }},
        // Stir-fry
        {"P012", {
            {"0001", "stove_flame"},
            {"0002", "slide_in"},
            {"0003", "oil_pour"},
            {"0004", "oil_sizzle"},
            {"0005", {"wok_stir", 2}, 0.8f, itself},
            {"0006_otherprincess", "zilin_stir_fry_it_is", 5, wokChoiceVoices},
            {"0007_princess", "kovra_light_the_stove", 4, wokVoices},
            {"0008_princess", "kovra_smells_good", 5, wokVoices},
            {"0009_princess", "kovra_lets_stir", 4, wokVoices},
            {"0010_princess", "kovra_pour_the_oil", 3, wokVoices},
            {"0011_princess", "kovra_lets_cut", 4, wokVoices},
            {"0012", "food_into_oil"},
            {"0013_princess", "kovra_dinner_is_ready", 3},
            {"0014", "switch_click"},
            {"0015", "meat_on_board"},
            {"0016", "bowl_knock"},
            {"0017", "sauce_pour"},
            {"0018", "dish_set_down"},
            {"0019", "dish_done"},
        }},
        // Feast and tea party
        {"P014", tableTalk(5)},
        {"P015", tableTalk(3)},
    };
    // clang-format on
}

} // namespace kovra::sound_rows
