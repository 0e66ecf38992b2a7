/*
 * Exercises the engine through its entry points: installing and removing a skin, setting options
 * and setting the skin image. InstallSkin adds a record to the table in SkinState() and marks the
 * window and its controls with properties that hold indices into that table. The tests then
 * compare the records, the properties and the shared state. Indices start at 1 and close up when a
 * window goes, so a record number is valid only until the next removal.
 */
#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "skin/skin_engine.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

// The caller owns the window, and destroying it also takes its record out of the table. It is not
// shown, so a test that needs painting must call show() itself.
std::unique_ptr<QWidget> NewWindow(Qt::WindowFlags buttons = {}, QSize size = {400, 300}) {
  // CustomizeWindowHint keeps Qt from adding its default title-bar buttons.
  auto window = std::make_unique<QWidget>(
      nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint | buttons);
  window->resize(size);
  return window;
}

using SkinEngineTest = SkinTest;

TEST_F(SkinEngineTest, InstallingTwiceKeepsOneRecordAndOneFrame) {
  auto window = NewWindow();
  InstallSkin(window.get());
  // Remembered before the second call, so that a frame replaced by a new one would be noticed as
  // well as a second record.
  QObject* frame = ProcProperty(window.get());
  InstallSkin(window.get());
  EXPECT_EQ(SkinState().skinWindowTable.size(), 1);
  EXPECT_EQ(IndexProperty(window.get(), prop::kHwLbId), 1);
  EXPECT_EQ(ProcProperty(window.get()), frame);
  EXPECT_EQ(SkinRecord(1)->previousProc, frame);
}

TEST_F(SkinEngineTest, CaptionButtonsFollowTheWindowHintsAndOptions) {
  struct Case {
    const char* name;
    Qt::WindowFlags hints;
    SkinOptions options;
    std::vector<CaptionButtonKind> kinds;
    int boxWidth;
  };
  using K = CaptionButtonKind;
  SkinOptions withHelpAndMenu;
  withHelpAndMenu.helpButton = true;
  withHelpAndMenu.mainMenuButton = true;
  SkinOptions noClose;
  noClose.noCloseButton = true;
  SkinOptions captionOff;
  captionOff.captionOn = false;
  // The expected width is the sum of the button widths, one pixel between neighbours and 3 more.
  // Minimise and close give 26 + 38 + 1 + 3 = 68; with no button the same sum has -1 gaps, which
  // gives 2.
  const Case cases[] = {
      {"close only", {}, {}, {K::kClose}, 38 + 0 + 3},
      {"minimise, maximise, close",
       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
       {},
       {K::kMinimize, K::kMaximizeRestore, K::kClose},
       26 + 26 + 38 + 2 + 3},
      {"minimise and close", Qt::WindowMinimizeButtonHint, {}, {K::kMinimize, K::kClose}, 68},
      {"help and main menu first", {}, withHelpAndMenu, {K::kHelp, K::kMainMenu, K::kClose}, 95},
      {"no close option", Qt::WindowMinimizeButtonHint, noClose, {K::kMinimize}, 26 + 3},
      {"caption off has no close", {}, captionOff, {}, 2},
  };
  for (const Case& c : cases) {
    // The window dies at the end of each pass and its record goes with it, so record 1 belongs to
    // the current case every time.
    auto window = NewWindow(c.hints);
    InstallSkin(window.get(), c.options);
    const SkinWindowRecord& record = *SkinRecord(1);
    std::vector<CaptionButtonKind> kinds;
    for (const CaptionButton& button : record.captionButtons) kinds.push_back(button.kind);
    // Vectors compare in order, so this checks the sequence of the buttons as well as their kinds.
    EXPECT_EQ(kinds, c.kinds) << c.name;
    EXPECT_EQ(record.buttonBoxWidth, c.boxWidth) << c.name;
    EXPECT_EQ(record.buttonBoxHeight, 22) << c.name;
    EXPECT_EQ(record.buttonBoxTop, 0) << c.name;
  }
}

TEST_F(SkinEngineTest, CaptionButtonsCarryTheirGlyphsSizesAndTooltips) {
  auto window = NewWindow(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  InstallSkin(window.get());
  const SkinWindowRecord& record = *SkinRecord(1);
  ASSERT_EQ(record.captionButtons.size(), 3);
  const QString tooltips[] = {QStringLiteral("最小化"), QStringLiteral("最大化"),
                              QStringLiteral("关闭")};
  const QSize glyphSizes[] = {{26, 18}, {26, 18}, {38, 18}};
  // The button table counts from 1, the arrays of expected values from 0.
  for (int i = 1; i <= 3; ++i) {
    const CaptionButton& button = *record.captionButtons.at(i);
    EXPECT_EQ(button.tooltipText, tooltips[i - 1]);
    EXPECT_EQ(QSize(button.width, button.height), glyphSizes[i - 1]);
    EXPECT_EQ(DecodeImage(button.glyph).size(), glyphSizes[i - 1]);
  }
  // Only the maximise button is expected to have a second picture here, since it doubles as the
  // restore button; the minimise button has none.
  EXPECT_EQ(DecodeImage(record.captionButtons.at(2)->secondGlyph).size(), QSize(26, 18));
  EXPECT_TRUE(record.captionButtons.at(1)->secondGlyph.isEmpty());
}

TEST_F(SkinEngineTest, OptionsAndDefaultsFillTheRecord) {
  auto plain = NewWindow();
  SkinOptions options;
  options.captionHeight = 10;
  options.sizable = false;
  InstallSkin(plain.get(), options);
  const SkinWindowRecord& record = *SkinRecord(1);
  // The requested height of 10 is raised to 25, whereas the 40 asked for below is kept.
  EXPECT_EQ(record.captionHeight, 25);
  EXPECT_FALSE(record.sizable);
  EXPECT_TRUE(record.captionOn);
  // The caption is on here only by default. Passing captionOn = true explicitly, as for the second
  // window, is what turns tooltip on, so an option left out differs from one set to the same
  // value.
  EXPECT_FALSE(record.tooltip);
  EXPECT_TRUE(record.installed);
  EXPECT_TRUE(record.fullRepaint);
  EXPECT_EQ(record.overlayColour, kNoColour);
  EXPECT_EQ(record.overlayAlpha, 255);
  EXPECT_EQ(record.captionTextColour, 0xFFFFFFu);
  EXPECT_EQ(record.captionHaloColour, 0x808080);
  EXPECT_EQ(record.captionFontFace, QStringLiteral("宋体"));
  EXPECT_EQ(record.captionFontSize, 12);
  EXPECT_TRUE(record.captionFontBold);
  EXPECT_EQ(record.minTrackWidth, 200);
  EXPECT_EQ(record.minTrackHeight, 150);
  EXPECT_GT(record.maxTrackWidth, 0);
  EXPECT_EQ(record.installWidth, 400);
  EXPECT_EQ(record.installHeight, 300);
  // No placement was passed, so the record takes over the engine's own.
  EXPECT_EQ(record.ownPlacement, SkinState().imagePlacement);
  EXPECT_EQ(SkinState().borderWidth, 3);

  auto tall = NewWindow();
  SkinOptions tallCaption;
  tallCaption.captionHeight = 40;
  tallCaption.captionOn = true;
  InstallSkin(tall.get(), tallCaption);
  // The first window is still alive, so this one gets record 2.
  EXPECT_EQ(SkinRecord(2)->captionHeight, 40);
  EXPECT_TRUE(SkinRecord(2)->tooltip);  // "caption on" passed explicitly
}

TEST_F(SkinEngineTest, OwnImageIsMeasuredAndTreatedByItsPlacement) {
  // The bytes are PNG despite the variable's name. Being lossless, they let the measured colour
  // match 200, 100, 50 exactly.
  const QByteArray jpeg = EncodedImage(SolidImage(60, 40, qRgb(200, 100, 50)), "PNG");
  auto window = NewWindow();
  SkinOptions options;
  options.ownImage = jpeg;
  options.ownImagePlacement = kPlaceTopLeft;
  InstallSkin(window.get(), options);
  const SkinWindowRecord& record = *SkinRecord(1);
  EXPECT_EQ(record.ownImageColour, RgbColour(200, 100, 50));
  EXPECT_EQ(record.ownPlacement, kPlaceTopLeft);
  EXPECT_NE(record.ownImage, jpeg);  // edge-faded copy
  EXPECT_EQ(DecodeImage(record.ownImage).size(), QSize(60, 40));
}

TEST_F(SkinEngineTest, ClosingTheSecondOfThreeWindowsRenumbersTheThird) {
  auto first = NewWindow();
  auto second = NewWindow();
  auto third = NewWindow();
  auto* button = new QPushButton(third.get());
  auto* group = new QGroupBox(third.get());
  // Nested inside the group, so renumbering has to reach deeper than the window's direct children.
  auto* groupEdit = new QLineEdit(group);
  auto* canvas = new QWidget(third.get());
  // An owned dialog has its own record; renumbering its owner must not touch its controls.
  auto* dialog = new QWidget(third.get(), Qt::Window | Qt::FramelessWindowHint);
  auto* dialogButton = new QPushButton(dialog);

  // The order of installation fixes the indices: first 1, second 2, third 3 and the dialog below
  // 4.
  InstallSkin(first.get());
  InstallSkin(second.get());
  InstallSkin(third.get());
  SkinContainer(group, true, 0xFFFFFF, 160);
  canvas->setProperty(prop::kHwFuId, OwningWindowIndex(canvas));  // as the navigation strip does
  canvas->setProperty(prop::kHwLbId, 1);
  InstallSkin(dialog);
  ASSERT_EQ(IndexProperty(third.get(), prop::kHwLbId), 3);
  ASSERT_EQ(IndexProperty(dialogButton, prop::kHwFuId), 4);

  // Destroying the window is what closes it here; the third window must move from 3 to 2 and the
  // dialog from 4 to 3.
  second.reset();

  EXPECT_EQ(SkinState().skinWindowTable.size(), 3);
  EXPECT_EQ(IndexProperty(first.get(), prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(third.get(), prop::kHwLbId), 2);
  EXPECT_EQ(SkinRecord(2)->window, third.get());
  // kHwFuId holds the index of the owning window, so it must follow the move from 3 to 2 for each
  // kind of control, including the canvas whose properties were set by hand.
  for (const QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(group),
                                 static_cast<QWidget*>(groupEdit), canvas}) {
    EXPECT_EQ(IndexProperty(control, prop::kHwFuId), 2) << control->metaObject()->className();
  }
  EXPECT_EQ(IndexProperty(button, prop::kHwLbId), 1);  // family indices stay
  EXPECT_EQ(IndexProperty(canvas, prop::kHwLbId), 1);
  EXPECT_EQ(IndexProperty(dialog, prop::kHwLbId), 3);
  // The dialog's button follows the dialog from 4 to 3. A value of 2 would mean it had been
  // renumbered as a control of the third window, the dialog's parent.
  EXPECT_EQ(IndexProperty(dialogButton, prop::kHwFuId), 3);
  EXPECT_EQ(OwningWindowIndex(groupEdit), 2);
}

TEST_F(SkinEngineTest, ALiveWindowTakenOutGetsItsOwnHandlingBack) {
  auto window = NewWindow();
  auto* button = new QPushButton(window.get());
  auto* group = new QGroupBox(window.get());
  InstallSkin(window.get());
  SkinContainer(group, true, 0xFFFFFF, 160);
  // A QPointer becomes null when its object is deleted, so the check below proves that the frame
  // was destroyed and not merely detached.
  QPointer<QObject> frame = ProcProperty(window.get());

  UninstallSkin(window.get());

  EXPECT_EQ(SkinState().skinWindowTable.size(), 0);
  EXPECT_TRUE(frame.isNull());
  for (const QObject* object : {static_cast<QObject*>(window.get()), static_cast<QObject*>(button),
                                static_cast<QObject*>(group)}) {
    // Valid indices start at 1, so 0 stands for an object that carries no index.
    EXPECT_EQ(IndexProperty(object, prop::kHwLbId), 0);
    EXPECT_EQ(IndexProperty(object, prop::kHwFuId), 0);
    EXPECT_EQ(ProcProperty(object), nullptr);
  }
  // A second installation must find the window and its button clean: leftover properties could
  // make either look already skinned.
  InstallSkin(window.get());
  EXPECT_EQ(IndexProperty(button, prop::kHwFuId), 1);
  UninstallSkin(button);  // not a skinned window: nothing happens
  EXPECT_EQ(SkinState().skinWindowTable.size(), 1);
}

TEST_F(SkinEngineTest, SetSkinOptionsTurnsControlColoursOnOnlyWithAVeilAlpha) {
  struct Case {
    bool childControls;
    std::optional<int> veil;
    std::optional<int> trackbar;
    bool ctlColours;
    int veilAlpha;
    int trackbarSwitch;
  };
  // The cases run in order on the same state. The second shows that a veil left out goes back to
  // 160 and does not keep the 100 set before it; the third shows that a veil of 0 still counts as
  // given and turns the control colours on.
  const Case cases[] = {
      {true, 100, std::nullopt, true, 100, 1},
      {true, std::nullopt, std::nullopt, false, 160, 1},
      {false, 0, 3, true, 0, 3},
  };
  for (const Case& c : cases) {
    SetSkinOptions(c.childControls, c.veil, c.trackbar);
    EXPECT_EQ(SkinState().skinChildControls, c.childControls);
    EXPECT_EQ(SkinState().skinCtlColours, c.ctlColours);
    EXPECT_EQ(SkinState().veilAlpha, c.veilAlpha);
    EXPECT_EQ(SkinState().trackbarSwitch, c.trackbarSwitch);
  }
}

TEST_F(SkinEngineTest, InitSkinEngineStartsFromTheDefaults) {
  // Moves several values away from their defaults first; otherwise a reset that did nothing could
  // pass.
  SetSkinOptions(false, 100, 2);
  SetSkinImage({}, EncodedImage(SolidImage(8, 8, qRgb(1, 2, 3))), std::nullopt, 0x123456, 1);
  InitSkinEngine();
  const SkinEngineState& state = SkinState();
  EXPECT_TRUE(state.skinChildControls);
  EXPECT_FALSE(state.skinCtlColours);
  EXPECT_EQ(state.veilAlpha, 160);
  EXPECT_EQ(state.themeColour, 0xDDCA22u);
  EXPECT_EQ(state.trackbarSwitch, 1);
  EXPECT_TRUE(state.listFocusRing);
  EXPECT_TRUE(state.firstSizePending);
  EXPECT_TRUE(state.skinImage.isEmpty());
}

TEST_F(SkinEngineTest, SetSkinImageMeasuresTheImageAndFollowsTheThemeRule) {
  const QByteArray blue = EncodedImage(SolidImage(40, 20, qRgb(10, 20, 200)));
  const Colour measured = RgbColour(10, 20, 200);

  // With no colour passed the image is measured, and kThemeFollowsSkin copies the result to the
  // theme.
  SetSkinImage({}, blue, std::nullopt, kThemeFollowsSkin, kPlaceStretched);
  EXPECT_EQ(SkinState().skinColour, measured);
  EXPECT_EQ(SkinState().themeColour, measured);
  EXPECT_EQ(SkinState().imagePlacement, kPlaceStretched);
  EXPECT_EQ(SkinState().skinImage, blue);  // bytes kept as they are

  // A colour passed in replaces the measured one. The theme and placement left out go back to
  // their defaults and do not keep the values of the previous call.
  SetSkinImage({}, blue, 0x00FF00);
  EXPECT_EQ(SkinState().skinColour, 0x00FF00u);
  EXPECT_EQ(SkinState().themeColour, kDefaultThemeColour);
  EXPECT_EQ(SkinState().imagePlacement, kPlaceTiledAcross);

  SetSkinImage({}, blue, std::nullopt, 0x0000FF);
  EXPECT_EQ(SkinState().themeColour, 0x0000FFu);
}

TEST_F(SkinEngineTest, SetSkinImageWithoutAnImage) {
  const QByteArray image = EncodedImage(SolidImage(40, 20, qRgb(10, 20, 200)));
  // Sets an image, a measured colour and a placement that differs from the default, so the next
  // call has something to preserve.
  SetSkinImage({}, image, std::nullopt, std::nullopt, kPlaceCentred);

  // A colour alone changes only the theme colour.
  SetSkinImage({}, {}, 0x112233, kThemeFollowsSkin);
  EXPECT_EQ(SkinState().skinImage, image);
  // Still the colour measured from the image, not the 0x112233 just passed.
  EXPECT_EQ(SkinState().skinColour, RgbColour(10, 20, 200));
  EXPECT_EQ(SkinState().imagePlacement, kPlaceCentred);

  // Nothing at all: no image, the button-face colour, a theme that may follow it.
  SetSkinImage({}, {}, std::nullopt, kThemeFollowsSkin);
  // The palette gives a QColor, so it is converted to a Colour before comparing.
  const Colour buttonFace = ColourOf(QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(SkinState().skinImage.isEmpty());
  EXPECT_EQ(SkinState().skinColour, buttonFace);
  EXPECT_EQ(SkinState().themeColour, buttonFace);
}

TEST_F(SkinEngineTest, SetSkinImageFadesEdgesForCornerPlacementsAndKeepsFilesAsPng) {
  const QImage picture = SolidImage(50, 30, qRgb(250, 250, 250));
  // The picture is almost white and the colour is black, so a faded pixel stands out clearly from
  // an untouched one.
  SetSkinImage({}, EncodedImage(picture), 0x000000, std::nullopt, kPlaceTopLeft);
  const QImage faded = DecodeImage(SkinState().skinImage);
  ASSERT_EQ(faded.size(), picture.size());
  EXPECT_LT(qRed(faded.pixel(49, 5)), 40);  // right edge fades into black
  EXPECT_LT(qRed(faded.pixel(5, 29)), 40);  // and so does the bottom
  EXPECT_EQ(qRed(faded.pixel(5, 5)), 250);  // the rest stays

  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("skin.jpg"));
  ASSERT_TRUE(picture.save(file, "JPEG"));
  // Stretched placement is used so that no edge fade is involved: the stored bytes are PNG
  // although the file was a JPEG.
  SetSkinImage(file, {}, std::nullopt, std::nullopt, kPlaceStretched);
  EXPECT_TRUE(SkinState().skinImage.startsWith("\x89PNG"));
  EXPECT_EQ(DecodeImage(SkinState().skinImage).size(), picture.size());

  // A path that cannot be read leaves no image and the colour 0, unlike a call with neither path
  // nor bytes, which takes the button-face colour.
  SetSkinImage(folder.filePath(QStringLiteral("missing.jpg")), {});
  EXPECT_TRUE(SkinState().skinImage.isEmpty());
  EXPECT_EQ(SkinState().skinColour, 0u);
}

TEST_F(SkinEngineTest, SetSkinImageRendersVisibleWindowsAgain) {
  auto shown = NewWindow();
  auto hidden = NewWindow();
  auto* group = new QGroupBox(shown.get());
  InstallSkin(shown.get());
  InstallSkin(hidden.get());
  SkinContainer(group, true, 0xFFFFFF, 160);
  shown->show();
  // Cleared by hand, so that a true value further down can only have been set after this point.
  SkinRecord(1)->containers.at(1)->backdropStale = false;

  SetSkinImage({}, EncodedImage(SolidImage(16, 16, qRgb(200, 0, 0))), std::nullopt, std::nullopt,
               kPlaceStretched);

  const QImage& buffer = SkinRecord(1)->windowBuffer;
  ASSERT_FALSE(buffer.isNull());
  // The middle of the 400 x 300 window. The test does not run the event loop after SetSkinImage,
  // so the buffer has to be up to date when that call returns.
  EXPECT_EQ(buffer.pixel(200, 150), qRgb(200, 0, 0));
  EXPECT_TRUE(SkinRecord(1)->containers.at(1)->backdropStale);
  EXPECT_TRUE(SkinRecord(2)->windowBuffer.isNull());  // not shown: rendered at its first paint
}

}  // namespace
}  // namespace tarvelo
