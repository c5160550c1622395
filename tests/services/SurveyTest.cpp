/*
 * Taps through the gender and age dialogs and checks what reaches the host, what the age label
 * shows and how often done has run. The steps go through nodes found by name. Each test ends by
 * asking again, and since the answer is known by then, done runs within that call, before another
 * frame.
 */
#include "services/survey/KRPlayerSurvey.h"

#include "engine/text/Label.h"
#include "support/AssetTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Survey : public AssetTest {
protected:
    std::string type(const std::string& digits) {
        for (char digit : digits) {
            tap(find(std::string("number_") + digit));
            wait(0.3f);
        }
        return static_cast<Label*>(find("age_input_label"))->text();
    }

    int done = 0;
    const KRPlayerSurvey::Done countDone = [this] { ++done; };
};

TEST_F(Survey, AsksForTheGenderOnce) {
    KRPlayerSurvey::showGenderDialog(countDone);
    wait(0.6f);
    tap(find("girl_button"));
    wait(1);
    KRPlayerSurvey::showGenderDialog(countDone);
    EXPECT_THAT(host.texts(BridgeAction::AnalyticsEvent), ElementsAre(MatchesRegex("gender(EN|CN),girl")));
    EXPECT_EQ(done, 2);
    EXPECT_THAT(scene()->children(), testing::IsEmpty());
}

TEST_F(Survey, TakesAnAgeOfUpToTwoDigits) {
    KRPlayerSurvey::showAgeDialogKids(countDone);
    wait(0.6f);
    EXPECT_EQ(type("0"), "");
    EXPECT_FALSE(find("delete_button")->isVisible());
    tap(find("ok_button"));
    EXPECT_THAT(host.texts(BridgeAction::Message), ElementsAre("age_survey_hint"));
    EXPECT_EQ(done, 0);

    // The third digit is refused. One tap on delete then empties the label: had it left "1",
    // typing "10" would give "11".
    EXPECT_EQ(type("123"), "12");
    tap(find("delete_button"));
    EXPECT_EQ(type("10"), "10");
    tap(find("ok_button"));
    EXPECT_THAT(host.texts(BridgeAction::AnalyticsEvent), ElementsAre(MatchesRegex("age(EN|CN),10")));

    // Even with the store opened anew on the same folder, the answer given in one age dialog
    // settles the other.
    store.open(folder.path());
    KRPlayerSurvey::showAgeDialogGirls(countDone);
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace kovra
