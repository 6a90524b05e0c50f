#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "layout_table.h"
#include "quiz_controls.h"
#include "quiz_form_state.h"
#include "text_list.h"
#include "uniform_random.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The one window of the game. It owns every control and the game state, offers the
// controls to the game logic, and routes window events to the handlers below.
// Controls carry object names such as "Label1_3", "Option1_0" and "Frame1".
class QuizForm : public QWidget, private QuizControls {
    Q_OBJECT

public:
    // clock gives the seed for the question order; it is read once, while loading.
    using Clock = std::function<std::uint64_t()>;
    explicit QuizForm(Clock clock, QWidget* parent = nullptr);
    ~QuizForm() override;

public slots:
    void Command1_Click(std::int16_t index);
    void Label1_Click(std::int16_t index);
    void Option1_Click(std::int16_t index);
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* createControl(const layout::Control& control);
    // Names, places, colours and enters the control in the tab order, all from its row.
    void placeControl(QWidget* widget, const layout::Control& control);
    void showHintList();
    TextList& list(ListId id);
    bool mirrored(ListId id) const;
    void Form_Load();

    void listClear(ListId id) override;
    void listAppend(ListId id, std::string_view text) override;
    void listRemove(ListId id, int i) override;
    std::string listEntry(ListId id, int i) const override;
    int listCount(ListId id) const override;
    void listSelect(ListId id, int i) override;
    void listSetVisible(ListId id, bool visible) override;
    void setCaption(CaptionId id, std::string_view text) override;
    void setText2(int index, std::string_view text) override;
    void setText2ReadOnly(int index, bool readOnly) override;
    void setOption1Unselected(int index) override;
    void setFrame1Enabled(bool enabled) override;
    void setTimer1Enabled(bool enabled) override;
    float nextRandom() override;
    void seedRandomFromClock() override;

    std::array<TextList, 6> lists_;                  // List1(0) ... List1(5), by ListId
    std::vector<std::pair<int, QWidget*>> tabOrder_; // focusable controls by tab index
    // Controls the game changes or identifies after building; the rest are only children.
    std::array<QLabel*, 4> Label1_{};
    std::array<QLineEdit*, 2> Text2_{};
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, 2> Option1_{};
    QListWidget* hintView_ = nullptr; // shows List1(5); built when first revealed
    QTimer Timer1_{this};             // a child, so it can be found by name like the other controls

    Clock clock_;
    UniformRandom random_;
    QuizFormState state_;
};
