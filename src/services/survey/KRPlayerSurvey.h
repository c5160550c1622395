// Asks the player for a gender or an age, reports the answer to the host and never asks again.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXLayerJson;
class KRModalDialog;
class Label;

class KRPlayerSurvey : public HXLayer {
public:
    enum class KRSurveyType { Gender = 1, AgeGirls = 2, AgeKids = 3 };
    using Done = std::function<void()>;

    // For a question that has been answered these only call `done`. A null parent is the running scene.
    static void showGenderDialog(Done done = {}, Node* parent = nullptr, int z = 0);
    static void showAgeDialogGirls(Done done = {}, Node* parent = nullptr, int z = 0);
    static void showAgeDialogKids(Done done = {}, Node* parent = nullptr, int z = 0);
    // Asks in any case. Null when the form cannot be built.
    static KRPlayerSurvey* showDialog(KRSurveyType type, Done done = {}, Node* parent = nullptr, int z = 0);

    bool init(KRSurveyType type, Done done);
    void show();
    void closeMe();

private:
    static void askOnce(KRSurveyType type, Done done, Node* parent, int z);
    void initGenderForm();
    bool initAgeForm();
    void typeDigit(int digit);
    void setAge(const std::string& age);
    void confirmAge();
    void report(const std::string& question, const std::string& answer);

    KRSurveyType type_ = KRSurveyType::Gender;
    Done done_;
    HXLayerJson* layout_ = nullptr;
    KRModalDialog* dialog_ = nullptr;
    Label* ageLabel_ = nullptr;
};

} // namespace kovra
