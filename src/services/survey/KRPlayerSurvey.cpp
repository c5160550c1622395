/*
 * Shows a survey form in a modal dialog and passes the answer on. The once-only entry points check
 * a saved flag, then build the form, whose buttons lead to the handlers here. Either kind of
 * answer ends in one method that sends it, saves the flag and closes. The typed age is kept
 * nowhere but in its label.
 */
#include "services/survey/KRPlayerSurvey.h"

#include "engine/base/Language.h"
#include "engine/files/Numbers.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/utils/HXUtils.h"
#include "services/dialog/KRModalDialog.h"
#include "tables/ConfigLanguageSetting.h"

namespace kovra {

namespace {

using Type = KRPlayerSurvey::KRSurveyType;

constexpr std::size_t maxAgeDigits = 2;

// Both age forms share a key, so an answer to one also settles the other.
const char* answeredKey(Type type) {
    return type == Type::Gender ? "playerSurveyGender" : "playerSurveyAge";
}

const char* layoutFile(Type type) {
    switch (type) {
    case Type::Gender: return "survey/GenderSurvey.json";
    case Type::AgeGirls: return "survey/AgeSurveyGirls.json";
    case Type::AgeKids: return "survey/AgeSurveyKids.json";
    }
    return "";
}

} // namespace

void KRPlayerSurvey::showGenderDialog(Done done, Node* parent, int z) {
    askOnce(Type::Gender, std::move(done), parent, z);
}

void KRPlayerSurvey::showAgeDialogGirls(Done done, Node* parent, int z) {
    askOnce(Type::AgeGirls, std::move(done), parent, z);
}

void KRPlayerSurvey::showAgeDialogKids(Done done, Node* parent, int z) {
    askOnce(Type::AgeKids, std::move(done), parent, z);
}

// The flag is set by an answer and not by showing, so a form closed without one is asked again.
void KRPlayerSurvey::askOnce(Type type, Done done, Node* parent, int z) {
    if (!UserDefaults::instance().getBool(answeredKey(type)))
        showDialog(type, std::move(done), parent, z);
    else if (done)
        done();
}

KRPlayerSurvey* KRPlayerSurvey::showDialog(Type type, Done done, Node* parent, int z) {
    auto* survey = makeAndInit<KRPlayerSurvey>(type, std::move(done));
    if (!survey) return nullptr;
    (parent ? parent : director().runningScene())->addChild(survey, z);
    survey->show();
    return survey;
}

bool KRPlayerSurvey::init(Type type, Done done) {
    type_ = type;
    done_ = std::move(done);
    layout_ = HXLayerJson::create(layoutFile(type));
    if (!layout_ || !HXLayer::init()) return false;
    if (type == Type::Gender)
        initGenderForm();
    else if (!initAgeForm())
        return false;
    centerInWindow(layout_);
    dialog_ = KRModalDialog::create(layout_, true);
    dialog_->setMaskOpacity(72);
    // However the dialog is closed, the survey leaves with it.
    dialog_->setOnDialogClose([this](KRModalDialog*) { runActionDelayRemoveSelf(0.7f); });
    addChild(dialog_);
    return true;
}

void KRPlayerSurvey::show() {
    dialog_->show(KRModalDialog::Animation::FadeAndScale);
}

void KRPlayerSurvey::closeMe() {
    HXUtils::playEffect("close", false, 1);
    dialog_->close();
    // Called as soon as the closing begins; the survey itself is removed only after its delay.
    if (done_) done_();
}

void KRPlayerSurvey::initGenderForm() {
    // The loop variable is a string, not a pointer, so that the names can be joined and each
    // handler keeps its own copy.
    for (const std::string gender : {"girl", "boy"})
        layout_->setSubNodeOnClick(gender + "_button", [this, gender] { report("gender", gender); });
}

bool KRPlayerSurvey::initAgeForm() {
    ageLabel_ = layout_->getSubLabel("age_input_label");
    // The label is required because the handlers use it unchecked.
    if (!ageLabel_) return false;
    ageLabel_->setFontSize(40);
    // Clears whatever text the layout was drawn with and hides the delete button.
    setAge("");
    for (int digit = 0; digit <= 9; ++digit)
        layout_->setSubNodeOnClick("number_" + std::to_string(digit), [this, digit] { typeDigit(digit); });
    // Deletes the whole age, not just the last digit.
    layout_->setSubNodeOnClick("delete_button", [this] { setAge(""); });
    layout_->setSubNodeOnClick("ok_button", [this] { confirmAge(); });
    return true;
}

void KRPlayerSurvey::typeDigit(int digit) {
    const std::string age = ageLabel_->text();
    // An age cannot begin with 0, and a third digit is ignored: 1, 0, 5 leaves "10".
    if (age.size() >= maxAgeDigits || (age.empty() && digit == 0)) return;
    setAge(age + std::to_string(digit));
}

void KRPlayerSurvey::setAge(const std::string& age) {
    ageLabel_->setText(age);
    if (Node* deleteButton = layout_->getSubNode("delete_button")) deleteButton->setVisible(!age.empty());
}

void KRPlayerSurvey::confirmAge() {
    // A typed age is at least 1, so only an empty label can fail here.
    if (parseInt(ageLabel_->text()) > 0)
        report("age", ageLabel_->text());
    else
        HXUtils::showMessage(HXUtils::getLocalizedString("age_survey_hint"));
}

void KRPlayerSurvey::report(const std::string& question, const std::string& answer) {
    const bool chinese = systemLanguage() == ConfigLanguageSetting::chineseId;
    // An age of 12 is sent as "ageCN,12" on a Chinese system and as "ageEN,12" on any other.
    HXUtils::callaction_void(BridgeAction::AnalyticsEvent, question + (chinese ? "CN," : "EN,") + answer);
    // Saved before closing, because closeMe runs the caller's function, which may ask again and
    // must find the flag set.
    UserDefaults::instance().setBool(answeredKey(type_), true);
    UserDefaults::instance().flush();
    closeMe();
}

} // namespace kovra
