/*
 * Builds the information window shown at exit: a blue full-screen frame with a picture, two white
 * outline shapes, about, how-to and picture-caption texts, a farewell line and an OK box.
 * Form_Load scales every element to the screen size. Clicking OK marks the window closed and
 * reports it through closeRequested. ShowInfoWindowAndCloseMain creates or reuses the window, sets
 * its farewell text and asks for it to be shown. It then closes the main window and disables every
 * timer of its scheduler.
 */
#include "app/info_window.h"

#include "app/main_window.h"
#include "app/screen_fit.h"

namespace lumidaro {

namespace {

constexpr Colour kInfoBlue = 0x00CB9C4E;

// Ten lines about the program, five on how to use it, four under the picture.
const char* const kAbout[10] = {
    "Lumidaro",
    "caleidoscopio elettronico programmabile",
    "",
    "Dipingi un disegno simmetrico sulla scacchiera:",
    "ogni clic colora la cella e le sue immagini speculari.",
    "Sei motori animano il disegno: spostamenti,",
    "trasformazioni, cornici, cambi di colore,",
    "Break e un sequencer di 24 passi.",
    "",
    "Le memorie conservano disegni e impostazioni.",
};
const char* const kHowTo[5] = {
    "Un clic sulla finestra mostra i pannelli",
    "\"Go\" avvia e ferma l'animazione",
    "\"Back\" riporta il disegno di partenza",
    "I tasti + e - cambiano la velocità",
    "\"Esc\" salva le impostazioni ed esce",
};
const char* const kPicture[4] = {
    "Un disegno del caleidoscopio",
    "simmetrico rispetto ai due assi",
    "e alle diagonali",
    "",
};

// The common style of every text here is centred, bold, transparent and white; callers override
// the colour where they need to.
void Text(Element& e, float left, float top, float width, float height, const char* caption,
          const char* font, float size) {
    e.place(left, top, width, height);
    e.caption = caption;
    e.fontName = font;
    e.fontSize = size;
    e.fontBold = true;
    e.alignment = Align::Centre;
    e.transparent = true;
    e.foreColor = 0xFFFFFF;
}

}  // namespace

InfoWindow::InfoWindow(MainWindow& m) : main(m) {
    Element& win = tree.window();
    win.backColor = kInfoBlue;

    FraZW = &tree.add(Kind::Frame, "FraZW", win);
    FraZW->place(0, 0, 15360, 11520);
    FraZW->backColor = kInfoBlue;

    ImgZW = &tree.add(Kind::Picture, "ImgZW", *FraZW);
    ImgZW->place(840, 945, 6180, 7380);

    tree.addArray(ShpZW, Kind::Shape, "ShpZW", 0, 1, *FraZW);
    ShpZW(0).place(420, 420, 14550, 9870);
    ShpZW(0).borderColor = 0xFFFFFF;
    ShpZW(0).borderWidth = 3;
    ShpZW(1).place(8715, 7455, 4800, 2295);
    ShpZW(1).borderColor = 0xFFFFFF;
    ShpZW(1).borderWidth = 2;

    // Indices 31 to 49 hold three groups: 31 to 40 the about lines, 41 to 44 and 49 the how-to
    // lines, and 45 to 48 the picture captions.
    tree.addArray(lblScritteVarieC, Kind::Label, "lblScritteVarieC", 31, 49, *FraZW);
    const float aboutTops[10] = {1050, 1529, 2008, 2487, 2966, 3445, 3924, 4403, 4882, 5355};
    for (int i = 0; i < 10; ++i)
        Text(lblScritteVarieC(31 + i), 7560, aboutTops[i], 7095, 495, kAbout[i], "Times New Roman",
             15.75f);
    // The how-to lines are not in index order. The fifth goes to 49, and the third and fourth
    // lines swap places (tops 8850 and 8460).
    const int howIdx[5] = {41, 42, 43, 44, 49};
    const float howTops[5] = {7665, 8085, 8850, 8460, 9240};
    for (int i = 0; i < 5; ++i)
        Text(lblScritteVarieC(howIdx[i]), 7560, howTops[i], 7095, 495, kHowTo[i], "Arial", 12);
    const float picTops[4] = {8610, 8925, 9240, 9555};
    for (int i = 0; i < 4; ++i) {
        Element& e = lblScritteVarieC(45 + i);
        Text(e, 630, picTops[i], 6615, 375, kPicture[i], "Times New Roman", 12);
        // The picture captions take the system window-text colour instead of white.
        e.foreColor = SysWindowText;
    }

    lblAvvertimento2 = &tree.add(Kind::Label, "lblAvvertimento2", *FraZW);
    Element& bye = *lblAvvertimento2;
    bye.place(375, 10700, 14610, 435);
    bye.backColor = 0xFFFFFF;
    bye.foreColor = 0x000000C0;
    bye.alignment = Align::Centre;
    bye.fontName = "Arial";
    bye.fontSize = 15.75f;
    bye.fontBold = true;
    bye.caption = "...alla prossima!";

    tree.addArray(lblZW, Kind::Label, "lblZW", 0, 1, *FraZW);
    Element& box = lblZW(0);
    box.place(10605, 6195, 1020, 615);
    box.backColor = 0xFFFFFF;
    box.borderStyle = 1;
    Element& ok = lblZW(1);
    Text(ok, 10605, 6345, 1020, 495, "OK", "Times New Roman", 12);
    ok.foreColor = 0x000000;
    // Both the white box and the OK caption on top of it close the window.
    for (int i = 0; i <= 1; ++i) lblZW(i).onClick = [this, i](const MouseArgs&) { lblZW_Click(i); };
}

void InfoWindow::Form_Load() {
    const float w = main.platform.screenWidth();
    const float h = main.platform.screenHeight();
    Element& win = tree.window();
    win.height = h;
    win.width = w;
    const FitFactors f = ScreenFitFactors(w, h);
    // Fonts scale by width / 15000 unless the screen height is exactly 11520. For example, a width
    // of 19200 gives 1.28.
    const double font = h != 11520.0f ? static_cast<double>(w) / 15000.0 : 1.0;
    // Texts, the OK box and the farewell line get the font factor; the shapes, the frame and the
    // picture are only resized.
    for (int i = 31; i <= 49; ++i) FitElement(lblScritteVarieC(i), f, false, &font);
    for (int i = 0; i <= 1; ++i) FitElement(lblZW(i), f, false, &font);
    for (int i = 0; i <= 1; ++i) FitElement(ShpZW(i), f, false, nullptr);
    FitElement(*FraZW, f, true, nullptr);
    FitElement(*ImgZW, f, false, nullptr);
    FitElement(*lblAvvertimento2, f, false, &font);
}

void InfoWindow::lblZW_Click(int) {
    // Both flags are set before the callback, so a handler of closeRequested already sees the
    // window as closed.
    closed = true;
    shown = false;
    if (closeRequested) closeRequested();
}

void ShowInfoWindowAndCloseMain(MainWindow& w, const std::string& note) {
    InfoWindow& info = w.infoWindow();
    // The note goes before the main window's farewell text. For example, the note "Salvato. "
    // gives "Salvato. ...alla prossima!".
    info.lblAvvertimento2->caption = note + w.app.lblAvvertimento->caption;
    info.shown = true;
    if (w.showInfoWindowRequested) w.showInfoWindowRequested();
    // The main window is marked closed and all its timers are stopped before closeRequested, so no
    // engine ticks while it closes.
    w.closed = true;
    for (Timer* t : w.scheduler.timers()) t->setEnabled(false);
    if (w.closeRequested) w.closeRequested();
}

}  // namespace lumidaro
