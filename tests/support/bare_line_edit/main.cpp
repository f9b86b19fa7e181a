// A line edit of Qt's alone, with nothing of ours around it, to tell what Qt and the system do
// with the keys from what we do. What it holds when Enter is pressed goes into the file that its
// argument names, as UTF-8, and the program ends.

#include <QApplication>
#include <QFile>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) return 2;
    QLineEdit edit;
    edit.setWindowTitle("Línea de Qt");
    edit.resize(400, edit.sizeHint().height());
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::WriteOnly)) file.write(edit.text().toUtf8());
        QApplication::quit();
    });
    edit.show();
    return QApplication::exec();
}
