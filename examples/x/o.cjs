/* Marrowgate example skin "Harbour": a Qt style sheet.
   Put it beside the program as x/o.cjs to have it applied at start-up.
   The window's surface, its frame and its labels keep the desktop's face
   colour, which the start-up gives them; palette(...) names follow the
   desktop's colours. Font declarations are left out when the skin is applied,
   so the window's own measured fonts stay. A fixed background comes with a
   fixed text colour, and text on the face colour takes the desktop's text
   colour for faces, so the skin reads under a dark desktop theme too. */

QGroupBox {
    border: 1px solid #5b8a95;
    border-radius: 6px;
    margin-top: 10px;
    padding-top: 6px;
}

QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: palette(button-text);
}

QLabel#Label2, QLabel#Label3 {
    color: palette(button-text);
    border-bottom: 1px solid #9fbfc6;
}

QLineEdit, QDateEdit {
    color: #000000;
    background: #ffffff;
    border: 1px solid #9fbfc6;
    border-radius: 3px;
    padding: 1px 4px;
    selection-background-color: #2f6f7e;
}

QLineEdit:focus, QDateEdit:focus {
    border: 1px solid #2f6f7e;
}

QPushButton {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3f8393, stop: 1 #1d4e5f);
    border: 1px solid #173f4d;
    border-radius: 4px;
    padding: 2px 8px;
}

QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #4f9aab, stop: 1 #2a6070);
}

QPushButton:pressed {
    background: #173f4d;
}

QTreeView {
    color: #000000;
    background: #ffffff;
    alternate-background-color: #eef5f6;
    border: 1px solid #9fbfc6;
    selection-background-color: #2f6f7e;
}

QHeaderView::section {
    color: #ffffff;
    background: #2f6f7e;
    border: none;
    border-right: 1px solid #5b8a95;
    padding: 2px 4px;
}
