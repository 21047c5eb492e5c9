// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: eighteen coordinate fields, thirteen buttons, twenty-seven captions, the
// drawing area and the working panel beside them, written once for every front end over its
// port. Every click runs guarded: a
// failure becomes a message, never an exception in the toolkit; after each click the drawing
// area shows what changed and tells a screen reader what the picture now shows. A field whose
// text could not be converted is named in the message and gets the focus with its text selected.
// The window is the one the redraw cycle works on for as long as it lives (TCycleWindow).
// Every press of the draw button, a failing one too, shows the working for the fields' texts;
// the step buttons leave it as it is.

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "app/form.h"
#include "app/view_by_hand.h"
#include "app/working_panel.h"
#include "geometry/coordinate_input.h"
#include "render/cycle_window.h"

class TForm1 : public TForm, public TCycleWindow {
 public:
  explicit TForm1(TWindowPort& port);
  ~TForm1() override;

  TImage* Image1;
  TButton* Button1;
  TLabel* Label4;
  TLabel* Alfa;
  TLabel* Label1;
  TLabel* Label3;
  TButton* Button2;
  TButton* Button3;
  TButton* Button4;
  TButton* Button5;
  TButton* Button6;
  TButton* Button7;
  TButton* Button8;
  TButton* Button9;
  TButton* Button10;
  TButton* Button11;
  TLabel* Label5;
  TButton* Button12;
  TButton* Button13;
  TLabel* Label6;
  TEdit* Edit7;
  TEdit* Edit9;
  TEdit* Edit10;
  TEdit* Edit11;
  TEdit* Edit12;
  TEdit* Edit13;
  TEdit* Edit14;
  TEdit* Edit15;
  TEdit* Edit16;
  TEdit* Edit17;
  TEdit* Edit18;
  TEdit* Edit19;
  TEdit* Edit20;
  TEdit* Edit21;
  TEdit* Edit22;
  TEdit* Edit23;
  TEdit* Edit24;
  TEdit* Edit25;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label14;
  TLabel* Label15;
  TLabel* Label16;
  TLabel* Label17;
  TLabel* Label18;
  TLabel* Label19;
  TLabel* Label20;
  TLabel* Label21;
  TLabel* Label22;
  TLabel* Label23;
  TLabel* Label24;
  TLabel* Label2;
  TLabel* Label25;
  TLabel* Label26;
  TCheckBox* CheckBox1;
  TButton* Button14;
  TWorkingView* Memo1;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void Button14Click(TObject* Sender);

  // The coordinate fields in reading order (see CoordinateTexts).
  const std::array<TEdit*, kCoordinateFieldCount>& CoordinateEdits() const { return edits_; }

  const TWorkingPanel& WorkingPanel() const { return panel_; }

  // The scene in the fields, the view of the last picture and whether the working is hidden,
  // as a link (app/scene_link.h).
  std::string Link() const;
  // The view as the picture's description says it after a hand on it.
  std::string ViewWords() const;
  // Opens a link: its texts go into the fields, its view (if it carries one) becomes the view,
  // the working is hidden or shown as it says, and the picture is drawn as the draw button draws
  // it. A link that cannot be read, or a scene the draw refuses, ends in the draw button's message.
  // Answers whether it drew without one.
  bool OpenLink(std::string_view link);

  // What the cycle reads and draws on.
  CoordinateTexts CoordinateFieldTexts() const override;
  TDrawingArea& DrawingArea() override { return *Image1; }

 private:
  // Answers whether the handler ended without a message.
  bool Clicked(const std::function<void()>& handler) noexcept;
  void Report(const std::exception& error);
  // Runs a handler that leaves the picture alone (the working panel's); a failure is reported.
  void Guarded(const std::function<void()>& handler) noexcept;
  // A cycle for a hand on the view: shown, its words kept for later, its failure returned.
  std::exception_ptr HandCycle() noexcept;
  // When the hand is done: the picture described once and the failure reported once.
  void SettleHand(std::exception_ptr failure) noexcept;

  std::array<TEdit*, kCoordinateFieldCount> edits_;
  std::array<TButton*, 13> buttons_;
  TWorkingPanel panel_;
  TViewByHand byHand_;
  std::string handWords_;  // the picture's words after the last hand cycle; empty: unchanged
};

// The one main window; nullptr until the application creates it.
extern TForm1* Form1;
