// SPDX-License-Identifier: MIT
// The dialog's window, its controls made from the layout table, the hero
// list and its search, the item slots and their completions, the skill
// rows, the notes and the state of "确定".
#include "hero_items_dialog.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "builds/build_caption.h"
#include "form_layout.h"
#include "hero_items_layout.h"
#include "heroes/default_game_data.h"
#include "wide_text.h"
#include "window_fonts.h"

namespace dotacalc::win32 {
namespace {

namespace heroes = dotacalc::heroes;
using dotacalc::builds::TSkillPick;

// The list's groups in the order they are listed; ShowHeroesFound adds a group's row only when at
// least one hero of that attribute is listed under it.
constexpr std::array<PrimaryAttribute, 3> kAttributeGroups = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

// Create passes the same style to AdjustWindowRectEx and to CreateWindowExW, so the outer size it
// computes from the client size fits the window it makes.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The window class and styles of each kind of fixed control.
struct TDialogControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

// Every kind but DefaultButton returns from its own case; DefaultButton, and any value outside the
// cases, gets the default push button after the switch, so every path returns a class.
TDialogControlClass ClassOf(TDialogControlKind kind) {
  switch (kind) {
    case TDialogControlKind::GroupBox:
      return {L"BUTTON", BS_GROUPBOX, 0};
    case TDialogControlKind::Label:
      return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case TDialogControlKind::SearchEdit:
      return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TDialogControlKind::List:
      return {L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE};
    case TDialogControlKind::NotesView:
      return {L"EDIT", WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
              WS_EX_CLIENTEDGE};
    case TDialogControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case TDialogControlKind::DefaultButton:
      break;
  }
  return {L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0};
}

// `text` without the white space around it.
std::wstring Trimmed(std::wstring_view text) {
  // Characters are stripped from each end one at a time; text made only of white space gives an
  // empty string, which the callers take as nothing typed.
  const auto space = [](wchar_t c) { return std::iswspace(c) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return std::wstring(text);
}

std::wstring TextOf(HWND control) {
  // The buffer has one more character than the reported length, for the terminating null
  // GetWindowTextW writes; the string is then cut to the count it returns, so no trailing nulls
  // remain even if it copies fewer characters, or none.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string Utf8TextOf(HWND control) { return Utf8FromWide(TextOf(control)); }

// A list row's caption for `hero`: both Chinese names and the English one,
// "帕吉（屠夫）  Pudge".
std::wstring HeroRowText(const heroes::Hero& hero) {
  // The same text is used for the list's rows and for the texts RunHeroItemsDialog gives the font.
  return WideFromUtf8(HeroChineseCaption(hero)) + L"  " + WideFromUtf8(HeroEnglishCaption(hero));
}

// The lines joined with the multi-line EDIT's line break.
std::wstring JoinedLines(const std::vector<std::wstring>& lines) {
  std::wstring text;
  // Only the first line has no break before it: {"a", "b"} gives "a\r\nb", and an empty vector
  // gives an empty text.
  for (std::size_t n = 0; n < lines.size(); ++n) text += (n == 0 ? L"" : L"\r\n") + lines[n];
  return text;
}

// One skill's row: the ability and its controls, by part.
struct TSkillRowWindows {
  const heroes::Skill* skill = nullptr;
  // Parts a skill does not have (the switch and the three stacks parts) stay nullptr;
  // ShowSkillRows tests for them before using them.
  std::array<HWND, kSkillRowParts> parts = {};

  HWND Part(TSkillRowPart part) const { return parts[static_cast<std::size_t>(part)]; }
};

class THeroItemsDialog {
 public:
  THeroItemsDialog(HWND owner, HFONT font, int dpi, const HeroItemsPicks& initial,
                   PrimaryAttribute windowPrimary, int32_t level)
      : owner_(owner),
        font_(font),
        dpi_(dpi),
        windowPrimary_(windowPrimary),
        level_(level),
        chosenHero_(initial.hero) {
    // The window and all its fixed controls exist, hidden, once the constructor returns; Run shows
    // them.
    Create(initial);
  }
  ~THeroItemsDialog() {
    // Run destroys the window itself, so the IsWindow test keeps this from destroying it a second
    // time.
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  // The modal loop, with the dialog manager's keyboard navigation, until
  // the dialog is closed; the picks when "确定" closed it.
  std::optional<HeroItemsPicks> Run();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
  void OnCommand(int id, int notification, HWND from);

  void Create(const HeroItemsPicks& initial);
  HWND CreateChild(const wchar_t* className, DWORD style, DWORD extendedStyle, const wchar_t* text,
                   TDialogPlace place, int id);
  HWND Control(const wchar_t* name) const;

  // The picks as the controls show them: the chosen hero, each slot's
  // reading (empty where it does not read), the skills of the rows when
  // they are the chosen hero's.
  HeroItemsPicks Picks() const;

  // Lists the heroes the search finds, under their attribute's group row,
  // chooses the hero the text alone names and keeps the chosen one
  // otherwise; an empty text lists every hero.
  void ShowHeroesFound();
  // Enter in the search chooses the hero its Enter chooses, if any.
  void ChooseOnEnter();
  // The player's selection in the list chooses its hero; a group row
  // gives the selection back to the chosen hero.
  void TakeSelectedHero();
  // The hero of the selected row, nullptr for none or a group row.
  const heroes::Hero* ListedHeroSelected() const;
  // Selects the chosen hero's row, or none when it is not listed.
  void SelectChosenHero();

  // The completions of what slot `slot` holds, in the choices list.
  void OfferItemCompletions(std::size_t slot);
  // Puts the completion selected in the list into the slot last edited.
  void FillSlotFromChoices();

  // Makes the chosen hero's skill rows when the hero has changed, its
  // skills unlearned, after the skills' label in the tab order.
  void MakeSkillRows();
  void TakeSkillChange(std::size_t row, TSkillRowPart part);
  void ShowSkillRows();

  // Shows the skill rows, the notes, the problems and the cost, and
  // enables "确定" while every slot reads and the skills keep every rule.
  void ShowPicks();
  // "确定": the loop ends, and the picks are taken.
  void Accept();
  // "取消", Escape, the close box: the loop ends.
  void Close();

  HWND owner_;
  HFONT font_;
  int dpi_;
  PrimaryAttribute windowPrimary_;
  int32_t level_;
  HWND window_ = nullptr;
  std::vector<HWND> controls_;  // as HeroItemsDialogControls()
  // The slot edit boxes, found by ItemSlotName(n) after the controls are made; slot n is the
  // dialog's n-th item slot.
  std::array<HWND, heroes::kMaxItems> slots_ = {};
  const heroes::Hero* chosenHero_ = nullptr;
  // The hero of each row of the list, nullptr for a group row.
  std::vector<const heroes::Hero*> listed_;
  std::wstring heroSearchNote_;
  // The slot FillSlotFromChoices writes into; set whenever a slot gets the focus or its text
  // changes.
  std::size_t lastSlot_ = 0;
  // True while the dialog itself sets its controls, which takes nothing.
  bool showing_ = false;
  // The hero the skill rows and skills_ were made for; Picks gives skills_ only while this equals
  // chosenHero_.
  const heroes::Hero* skillsHero_ = nullptr;
  // Lets the first MakeSkillRows build the rows even when both heroes are nullptr and so compare
  // equal.
  bool rowsMade_ = false;
  dotacalc::builds::TBuildSkills skills_;
  std::vector<TSkillRowWindows> rows_;
  bool done_ = false;
  bool accepted_ = false;
};

void RegisterDialogClass(HINSTANCE instance, WNDPROC procedure) {
  // Registration happens once per process; if RegisterClassExW fails the flag stays false and the
  // next dialog tries again.
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A system colour given as a background brush is its index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kHeroItemsDialogClass;
  registered = RegisterClassExW(&windowClass) != 0;
}

void THeroItemsDialog::Create(const HeroItemsPicks& initial) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(instance, WindowProc);
  const TDialogSize size = HeroItemsDialogSize();
  // The dialog's client size is scaled to the screen's DPI first; AdjustWindowRectEx then grows it
  // by the frame and the caption.
  RECT outer = {0, 0, Scaled(size.width, dpi_), Scaled(size.height, dpi_)};
  AdjustWindowRectEx(&outer, kDialogStyle, FALSE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  // Centred on the owner.
  RECT owner = {};
  GetWindowRect(owner_, &owner);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Each coordinate centres the dialog on the owner's rectangle, clamped at 0: an owner from 100
  // to 900 and a width of 600 give (100 + 900 - 600) / 2 = 200.
  const int left = std::max<int>(0, (owner.left + owner.right - width) / 2);
  const int top = std::max<int>(0, (owner.top + owner.bottom - height) / 2);
  // Passing this as the creation parameter lets WindowProc attach the object at WM_NCCREATE,
  // before CreateWindowExW returns.
  window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kHeroItemsDialogClass,
                            HeroItemsDialogCaption(), kDialogStyle, left, top, width, height,
                            owner_, nullptr, instance, this);
  // controls_ is filled in the table's order; Control relies on that to map a name's index to its
  // handle.
  for (const TDialogControl& control : HeroItemsDialogControls()) {
    const TDialogControlClass kind = ClassOf(control.kind);
    controls_.push_back(CreateChild(kind.className, kind.style, kind.extendedStyle, control.text,
                                    {control.left, control.top, control.width, control.height},
                                    control.id));
  }
  // The frames lie behind what they hold.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (HeroItemsDialogControls()[i].kind == TDialogControlKind::GroupBox) {
      SetWindowPos(controls_[i], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  for (std::size_t n = 0; n < slots_.size(); ++n) slots_[n] = Control(ItemSlotName(n));
  const heroes::GameDataVersion& version = heroes::DefaultGameData().Version();
  // The data source label shows the versions of the hero data and the item data.
  SetWindowTextW(Control(L"DataSourceLabel"), (L"英雄：" + WideFromUtf8(version.heroes) +
                                               L"　物品：" + WideFromUtf8(version.items))
                                                  .c_str());
  // Setting a slot's text sends its EN_CHANGE at once; with showing_ set, OnCommand drops it
  // instead of running ShowPicks before the hero list and skill rows exist.
  showing_ = true;
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    const std::optional<heroes::ItemChoice>& slot = initial.itemSlots[n];
    SetWindowTextW(slots_[n], slot ? WideFromUtf8(ItemSlotText(*slot)).c_str() : L"");
  }
  showing_ = false;
  // An empty search lists every hero; ShowHeroesFound ends in ShowPicks, which makes the skill
  // rows for the initial hero.
  ShowHeroesFound();
  MakeSkillRows();
  // The initial skills are set only after the rows are made, because making rows for a new hero
  // clears skills_; ShowPicks then shows them.
  skills_ = initial.skills;
  ShowPicks();
}

HWND THeroItemsDialog::CreateChild(const wchar_t* className, DWORD style, DWORD extendedStyle,
                                   const wchar_t* text, TDialogPlace place, int id) {
  // For a child window the HMENU argument is its identifier, which WM_COMMAND reports in the low
  // word of wParam; every place is in 96-DPI units and scaled here.
  HWND child = CreateWindowExW(
      extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style, Scaled(place.left, dpi_),
      Scaled(place.top, dpi_), Scaled(place.width, dpi_), Scaled(place.height, dpi_), window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // FALSE: the control is not redrawn now; it is drawn when the dialog is shown.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return child;
}

HWND THeroItemsDialog::Control(const wchar_t* name) const {
  const std::span<const TDialogControl> all = HeroItemsDialogControls();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // An unknown name gives nullptr, and messages sent to it then reach no control.
    if (std::wstring_view(all[i].name) == name) return controls_[i];
  }
  return nullptr;
}

std::optional<HeroItemsPicks> THeroItemsDialog::Run() {
  // Disabling the owner makes the dialog modal: the owner takes no input until it is enabled again
  // below.
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  SetFocus(Control(L"HeroSearch"));
  MSG message;
  bool quit = false;
  while (!done_) {
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; either ends the loop, and the quit is
    // posted again below so that the owner's loop also ends.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    // The dialog manager handles Tab and the arrow keys itself, and turns Enter and Escape into
    // IDOK and IDCANCEL commands, which OnCommand receives.
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner is enabled before the dialog goes, so that it is activated.
  EnableWindow(owner_, TRUE);
  std::optional<HeroItemsPicks> picks;
  // The picks are read from the controls, so they are taken before the window and its controls are
  // destroyed.
  if (accepted_) picks = Picks();
  DestroyWindow(window_);
  if (quit) PostQuitMessage(static_cast<int>(message.wParam));
  return picks;
}

LRESULT CALLBACK THeroItemsDialog::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  // WM_NCCREATE is the first message that carries the creation parameter; any message before it
  // finds no object and goes to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<THeroItemsDialog*>(create->lpCreateParams)->window_ = window;
  }
  auto* dialog = reinterpret_cast<THeroItemsDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (dialog == nullptr) return DefWindowProcW(window, message, w, l);
  return dialog->OnMessage(message, w, l);
}

LRESULT THeroItemsDialog::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the window's last message; clearing the pointer detaches the object from
      // the window.
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

void THeroItemsDialog::OnCommand(int id, int notification, HWND from) {
  // Escape and "取消" both come as IDCANCEL.
  if (id == IDCANCEL) return Close();
  if (id == IDOK) {
    // Enter comes as IDOK from the dialog manager wherever the focus is:
    // in the search it first chooses what the search names, in the
    // completions it fills the slot.
    HWND focus = GetFocus();
    if (focus == Control(L"ItemChoices")) return FillSlotFromChoices();
    // There is no return here: Enter in the search chooses the named hero and then still accepts
    // if "确定" is enabled.
    if (focus == Control(L"HeroSearch")) ChooseOnEnter();
    if (IsWindowEnabled(Control(L"OkButton"))) Accept();
    return;
  }
  // Commands that arrive while the dialog sets its own controls are their notifications of that
  // setting and are dropped; IDOK and IDCANCEL are handled above this test.
  if (showing_) return;
  if (from == Control(L"HeroSearch") && notification == EN_CHANGE) return ShowHeroesFound();
  if (from == Control(L"HeroList")) {
    if (notification == LBN_SELCHANGE) return TakeSelectedHero();
    // A double click on a hero's row (not a group's) accepts, as "确定" would.
    if (notification == LBN_DBLCLK && ListedHeroSelected() &&
        IsWindowEnabled(Control(L"OkButton"))) {
      return Accept();
    }
    return;
  }
  if (from == Control(L"ItemChoices")) {
    if (notification == LBN_DBLCLK) FillSlotFromChoices();
    return;
  }
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    if (from != slots_[n]) continue;
    // Focusing a slot only offers completions for it; typing in it also runs ShowPicks, because
    // the slot's reading decides the problems and whether "确定" is enabled.
    if (notification == EN_SETFOCUS) {
      lastSlot_ = n;
      OfferItemCompletions(n);
    } else if (notification == EN_CHANGE) {
      lastSlot_ = n;
      OfferItemCompletions(n);
      ShowPicks();
    }
    return;
  }
  // An identifier that maps to no existing skill row, such as a fixed control's, gives a row
  // outside rows_ and is ignored.
  const TSkillRowControl part = SkillRowOfId(id);
  if (part.row < 0 || static_cast<std::size_t>(part.row) >= rows_.size()) return;
  const bool stacksTyped = part.part == TSkillRowPart::Stacks && notification == EN_CHANGE;
  // The stacks box reacts to typing; the buttons and the check box react to clicks; every other
  // notification of a row, such as a box taking the focus, is ignored.
  if (stacksTyped || (part.part != TSkillRowPart::Stacks && notification == BN_CLICKED)) {
    TakeSkillChange(static_cast<std::size_t>(part.row), part.part);
  }
}

HeroItemsPicks THeroItemsDialog::Picks() const {
  HeroItemsPicks picks;
  picks.hero = chosenHero_;
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    // A slot whose text does not read gives an empty choice.
    picks.itemSlots[n] = ReadItemSlot(Utf8TextOf(slots_[n])).choice;
  }
  // Right after the chosen hero changes and before MakeSkillRows runs, the old hero's skills are
  // left out.
  if (chosenHero_ == skillsHero_) picks.skills = skills_;
  return picks;
}

void THeroItemsDialog::ShowHeroesFound() {
  const std::string typed = Utf8FromWide(Trimmed(TextOf(Control(L"HeroSearch"))));
  const HeroSearchShown shown = SearchHeroesFor(typed);
  const std::vector<const heroes::Hero*>& found = shown.search.entries;
  HWND list = Control(L"HeroList");
  showing_ = true;
  // Drawing is turned off while the rows are added, and the list is repainted once after it is
  // turned back on.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  listed_.clear();
  for (PrimaryAttribute attribute : kAttributeGroups) {
    bool grouped = false;
    for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes()) {
      if (hero.primary != attribute) continue;
      // Heroes are matched by address, because the search's entries point into the same hero
      // table; an empty text skips the test and lists every hero.
      if (!typed.empty() && std::find(found.begin(), found.end(), &hero) == found.end()) continue;
      if (!grouped) {
        const std::wstring group =
            L"【" + WideFromUtf8(dotacalc::builds::AttributeName(attribute)) + L"】";
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(group.c_str()));
        listed_.push_back(nullptr);
        grouped = true;
      }
      const std::wstring row = L"　" + HeroRowText(hero);
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
      listed_.push_back(&hero);
    }
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  showing_ = false;
  heroSearchNote_ = WideFromUtf8(shown.note);
  // Only a text that names exactly one hero changes the choice; naming none or several keeps the
  // hero already chosen.
  if (shown.search.named.size() == 1) chosenHero_ = shown.search.named.front();
  SelectChosenHero();
  ShowPicks();
}

void THeroItemsDialog::ChooseOnEnter() {
  const heroes::Hero* chosen =
      SearchHeroesFor(Utf8FromWide(Trimmed(TextOf(Control(L"HeroSearch"))))).search.chosen;
  if (chosen == nullptr) return;
  chosenHero_ = chosen;
  SelectChosenHero();
  ShowPicks();
}

const heroes::Hero* THeroItemsDialog::ListedHeroSelected() const {
  // LB_GETCURSEL gives -1 when nothing is selected; the size test also rejects a row that listed_
  // does not describe.
  const LRESULT row = SendMessageW(Control(L"HeroList"), LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<std::size_t>(row) >= listed_.size()) return nullptr;
  return listed_[static_cast<std::size_t>(row)];
}

void THeroItemsDialog::TakeSelectedHero() {
  // A group row selects no hero, so the chosen hero stays and SelectChosenHero moves the selection
  // back to its row.
  if (const heroes::Hero* selected = ListedHeroSelected()) chosenHero_ = selected;
  SelectChosenHero();
  ShowPicks();
}

void THeroItemsDialog::SelectChosenHero() {
  const auto row = std::find(listed_.begin(), listed_.end(), chosenHero_);
  // Group rows are nullptr in listed_, so without the null test an empty choice would select the
  // first group row instead of clearing the selection.
  const bool listed = chosenHero_ != nullptr && row != listed_.end();
  HWND list = Control(L"HeroList");
  SendMessageW(list, LB_SETCURSEL, listed ? static_cast<WPARAM>(row - listed_.begin()) : -1, 0);
}

void THeroItemsDialog::OfferItemCompletions(std::size_t slot) {
  const std::wstring typed = Trimmed(TextOf(slots_[slot]));
  HWND list = Control(L"ItemChoices");
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // An empty slot offers no completions.
  const std::vector<std::string> texts =
      typed.empty() ? std::vector<std::string>() : ItemSlotTextsFor(Utf8FromWide(typed));
  for (const std::string& text : texts) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(text).c_str()));
  }
  // The first completion is selected, so Enter in the choices list fills the slot with it at once.
  if (!texts.empty()) SendMessageW(list, LB_SETCURSEL, 0, 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void THeroItemsDialog::FillSlotFromChoices() {
  HWND list = Control(L"ItemChoices");
  const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
  // -1 means no completion is selected, and then the slot is left as it is.
  if (row < 0) return;
  std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  SetWindowTextW(slots_[lastSlot_], text.c_str());  // its EN_CHANGE shows the picks
  SetFocus(slots_[lastSlot_]);
  // The whole text is selected, so typing next replaces the completion.
  SendMessageW(slots_[lastSlot_], EM_SETSEL, 0, -1);
}

void THeroItemsDialog::MakeSkillRows() {
  // While the hero is unchanged, the rows and the skills set in them are kept.
  if (rowsMade_ && chosenHero_ == skillsHero_) return;
  rowsMade_ = true;
  for (const TSkillRowWindows& row : rows_) {
    for (HWND part : row.parts) {
      if (part != nullptr) DestroyWindow(part);
    }
  }
  rows_.clear();
  skills_ = {};
  skillsHero_ = chosenHero_;
  // Only the hero is needed to find the skills that get rows.
  HeroItemsPicks hero;
  hero.hero = chosenHero_;
  // Each new control is put after the previous one in the z-order, which is the order Tab follows,
  // so the rows come after the skills' label with their parts in the order they are made.
  HWND before = Control(L"SkillPointsLabel");
  showing_ = true;
  for (const heroes::Skill* skill : PickedHeroSkills(hero)) {
    TSkillRowWindows row;
    row.skill = skill;
    // The row's index decides where its parts are placed and which identifiers they get, which
    // SkillRowOfId maps back to the row.
    const int at = static_cast<int>(rows_.size());
    const auto make = [&](TSkillRowPart part, const wchar_t* className, DWORD style,
                          DWORD extendedStyle, const std::wstring& text) {
      HWND made = CreateChild(className, style, extendedStyle, text.c_str(),
                              SkillRowPartPlace(at, part), SkillRowControlId(at, part));
      SetWindowPos(made, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      before = made;
      row.parts[static_cast<std::size_t>(part)] = made;
    };
    make(TSkillRowPart::Name, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
         WideFromUtf8(skill->nameEn));
    make(TSkillRowPart::Level, L"STATIC", SS_RIGHT | SS_NOPREFIX, 0, L"");
    make(TSkillRowPart::LevelDown, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, L"-");
    make(TSkillRowPart::LevelUp, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, L"+");
    if (skill->HasSwitch()) {
      make(TSkillRowPart::Switch, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0,
           WideFromUtf8(SkillSwitchCaption(*skill)));
    }
    if (skill->HasStacks()) {
      // ES_NUMBER lets only digits be typed; the box starts at "0".
      make(TSkillRowPart::Stacks, L"EDIT", WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL,
           WS_EX_CLIENTEDGE, L"0");
      make(TSkillRowPart::StacksDown, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, L"-");
      make(TSkillRowPart::StacksUp, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, L"+");
    }
    rows_.push_back(row);
  }
  showing_ = false;
}

void THeroItemsDialog::TakeSkillChange(std::size_t changed, TSkillRowPart part) {
  const HeroItemsPicks now = Picks();
  const TSkillRowWindows& row = rows_[changed];
  const TSkillPick* present = skills_.Find(*row.skill);
  TSkillPick pick = present != nullptr ? *present : TSkillPick{row.skill};
  // The ranges are computed from the picks as they were before this change.
  const SkillStepRange levels = LegalSkillLevels(now, level_, *row.skill);
  const SkillStepRange stacks = LegalSkillStacks(now, level_, *row.skill);
  switch (part) {
    case TSkillRowPart::LevelDown:
      pick.level = std::max(levels.lowest, pick.level - 1);
      break;
    case TSkillRowPart::LevelUp:
      pick.level = std::min(levels.highest, pick.level + 1);
      break;
    case TSkillRowPart::Switch: {
      // The check box checks itself when clicked; the new state is kept only when
      // SkillSwitchAllowed accepts it, and otherwise ShowSkillRows puts the stored state back.
      const bool on = SendMessageW(row.Part(part), BM_GETCHECK, 0, 0) == BST_CHECKED;
      if (SkillSwitchAllowed(now, level_, *row.skill, on)) pick.on = on;
      break;
    }
    case TSkillRowPart::Stacks: {
      const std::wstring typed = Trimmed(TextOf(row.Part(part)));
      // Returning here runs no ShowPicks, so a box emptied to type a new number keeps its stacks
      // and its empty text.
      if (typed.empty()) return;  // being typed: the stacks stay
      const long value = std::wcstol(typed.c_str(), nullptr, 10);
      // Text that is not a number reads as 0; the value is clamped to the legal range: "99" with a
      // range of 0 to 4 gives 4, which ShowSkillRows writes back into the box.
      pick.stacks = static_cast<int32_t>(std::clamp<long>(value, stacks.lowest, stacks.highest));
      break;
    }
    case TSkillRowPart::StacksDown:
      pick.stacks = std::max(stacks.lowest, pick.stacks - 1);
      break;
    case TSkillRowPart::StacksUp:
      pick.stacks = std::min(stacks.highest, pick.stacks + 1);
      break;
    default:
      return;
  }
  // Every row's pick is taken in row order, as the Linux dialog takes them.
  for (std::size_t n = 0; n < rows_.size(); ++n) {
    TSkillPick& taken = skills_.PickOf(*rows_[n].skill);
    // PickOf is called for every row, and only the changed row's pick is replaced.
    if (n == changed) taken = pick;
  }
  ShowPicks();
}

void THeroItemsDialog::ShowSkillRows() {
  const HeroItemsPicks now = Picks();
  showing_ = true;
  for (const TSkillRowWindows& row : rows_) {
    const TSkillPick* found = now.skills.Find(*row.skill);
    // A skill with no pick shows a new pick for that skill.
    const TSkillPick shown = found != nullptr ? *found : TSkillPick{row.skill};
    const SkillStepRange levels = LegalSkillLevels(now, level_, *row.skill);
    SetWindowTextW(
        row.Part(TSkillRowPart::Level),
        (std::to_wstring(shown.level) + L" / " + std::to_wstring(row.skill->maxLevel)).c_str());
    EnableWindow(row.Part(TSkillRowPart::LevelDown), shown.level > levels.lowest);
    // Each step button is enabled only while a step in its direction stays inside the legal range.
    EnableWindow(row.Part(TSkillRowPart::LevelUp), shown.level < levels.highest);
    if (HWND on = row.Part(TSkillRowPart::Switch)) {
      SendMessageW(on, BM_SETCHECK, shown.on ? BST_CHECKED : BST_UNCHECKED, 0);
      // The switch is enabled only when changing it to the other state would be allowed.
      EnableWindow(on, SkillSwitchAllowed(now, level_, *row.skill, !shown.on));
    }
    if (HWND stacks = row.Part(TSkillRowPart::Stacks)) {
      const SkillStepRange range = LegalSkillStacks(now, level_, *row.skill);
      const std::wstring text = std::to_wstring(shown.stacks);
      // The text is written only when it differs, so the box's text and caret are not reset while
      // the number typed already matches.
      if (TextOf(stacks) != text) SetWindowTextW(stacks, text.c_str());
      // A range of one value leaves nothing to choose, so the box is disabled.
      EnableWindow(stacks, range.lowest < range.highest);
      EnableWindow(row.Part(TSkillRowPart::StacksDown), shown.stacks > range.lowest);
      EnableWindow(row.Part(TSkillRowPart::StacksUp), shown.stacks < range.highest);
    }
  }
  showing_ = false;
  SetWindowTextW(Control(L"SkillPointsLabel"),
                 now.hero == nullptr ? L"未选英雄：没有技能。"
                                     : (L"等级" + std::to_wstring(level_) + L"：剩余技能点 " +
                                        std::to_wstring(SkillPointsLeft(now, level_)))
                                           .c_str());
}

void THeroItemsDialog::ShowPicks() {
  // The rows are made first, since the hero may have changed, so that the problems and notes below
  // read the rows of the hero now chosen.
  MakeSkillRows();
  ShowSkillRows();
  std::vector<std::wstring> problems;
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    const ItemSlotReading reading = ReadItemSlot(Utf8TextOf(slots_[n]));
    if (!reading.Reads()) {
      problems.push_back(L"物品" + std::to_wstring(n + 1) + L"：" + WideFromUtf8(reading.problem));
    }
  }
  const HeroItemsPicks now = Picks();
  if (const std::optional<std::string> broken = BrokenPickedSkillRule(now, level_)) {
    problems.push_back(L"技能：" + WideFromUtf8(*broken));
  }
  // "确定" is enabled only when every slot reads and no skill rule is broken.
  EnableWindow(Control(L"OkButton"), problems.empty());
  std::vector<std::wstring> lines = problems;
  if (!heroSearchNote_.empty()) lines.push_back(heroSearchNote_);
  if (now.hero == nullptr) {
    lines.push_back(L"未选英雄：确定只写入物品的加成，英雄的各框和属性不变。");
  } else if (std::find(listed_.begin(), listed_.end(), now.hero) == listed_.end()) {
    lines.push_back(L"所选英雄不变：" + WideFromUtf8(HeroChineseCaption(*now.hero)) + L" " +
                    WideFromUtf8(HeroEnglishCaption(*now.hero)) + L"。");
  }
  const std::vector<heroes::ItemChoice> items = now.Items();
  // When an item that takes an attribute has none given, the notes name the primary attribute it
  // goes to.
  if (std::any_of(items.begin(), items.end(), [](const heroes::ItemChoice& choice) {
        return choice.item->TakesAttribute() && !choice.attribute;
      })) {
    lines.push_back(
        L"动力鞋加在主属性上：" +
        WideFromUtf8(dotacalc::builds::AttributeName(PickedPrimary(now, windowPrimary_))) + L"。");
  }
  const std::vector<std::string> notes = PickedNotes(now, level_);
  for (const std::string& note : notes) lines.push_back(WideFromUtf8(note));
  // This line is added only when there are no problems and no notes of the picks.
  if (problems.empty() && notes.empty()) lines.push_back(L"所选英雄和物品没有报告未计入的效果。");
  SetWindowTextW(Control(L"NotesView"), JoinedLines(lines).c_str());
  // The cost label is computed from the build made of the current picks.
  SetWindowTextW(
      Control(L"BuildCostLabel"),
      WideFromUtf8(dotacalc::builds::BuildCostCaption(PickedBuild(now, windowPrimary_))).c_str());
}

void THeroItemsDialog::Accept() {
  accepted_ = true;
  Close();
}

void THeroItemsDialog::Close() {
  done_ = true;
  // A command sent from another thread is handled inside GetMessageW,
  // which returns only for a posted message: this one ends the loop.
  PostMessageW(window_, WM_NULL, 0, 0);
}

}  // namespace

std::optional<HeroItemsPicks> RunHeroItemsDialog(HWND owner, int dpi, const HeroItemsPicks& initial,
                                                 PrimaryAttribute windowPrimary, int32_t level) {
  // The font draws the dialog's captions and the game's names it lists.
  std::wstring captions;
  // The font is made for every fixed caption and every hero row the dialog can list.
  for (const TDialogControl& control : HeroItemsDialogControls()) captions += control.text;
  for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes()) captions += HeroRowText(hero);
  HFONT font = CreateWindowFont(dpi, captions);
  std::optional<HeroItemsPicks> picks;
  {
    // The dialog is kept in its own scope, so its window and controls are destroyed before the
    // font they draw with is deleted.
    THeroItemsDialog dialog(owner, font, dpi, initial, windowPrimary, level);
    picks = dialog.Run();
  }
  DeleteObject(font);
  return picks;
}

}  // namespace dotacalc::win32
