/*
 * Adds the Indonesian wording of the host's menus, dialogs and messages to the translations that
 * the library brings along. Each pair holds the English text as the host's code uses it, which
 * serves as the key, and then its translation. A text that is reworded elsewhere in the host must
 * therefore be reworded here too.
 */
#include "host/language.h"

#include "platform/classes/translator.h"
#include "stkbas/library.h"

namespace stkbas::host {

// MainWindow translates its captions while it is being built, so this must be called before the
// windows are made.
void speakIndonesian()
{
    // Some keys are error messages, such as "There is no such login." from connectTo. An `&` marks
    // the access key and belongs to the key text: "&Refresh Lists" is found, "Refresh Lists" is
    // not, and the translation picks a letter of its own, as in "&Segarkan Daftar". The `|` in the
    // question about exiting stands between statement and question, and has to be kept in both
    // languages.
    const Translation hostTexts[] = {
        {"Inventory Module", "Modul Persediaan"},
        {"Sign On", "Masuk"},
        {"&Login:", "&Pengguna:"},
        {"&Password:", "&Kata sandi:"},
        {"This is the demo company. Sign on as ADMIN, who may do everything, or as CLERK, who has few rights. "
         "Neither needs a password.",
         "Ini perusahaan contoh. Masuklah sebagai ADMIN, yang memegang semua hak, atau CLERK, yang haknya terbatas. "
         "Keduanya tanpa kata sandi."},
        {"The server needs the password of this login.", "Server meminta kata sandi pengguna ini."},
        {"The login or the password is wrong.", "Nama pengguna atau kata sandi salah."},
        {"There is no such login.", "Pengguna tidak dikenal."},
        {"Session", "Sesi"},
        {"&Refresh Lists", "&Segarkan Daftar"},
        {"Signed on as", "Masuk sebagai"},
        {"Entity, Site and Period", "Entitas, Cabang dan Periode"},
        {"Entity:", "Entitas:"},
        {"Site:", "Cabang:"},
        {"Period:", "Periode:"},
        {"Close the open windows before you change the entity, site or period.",
         "Tutup dahulu jendela yang terbuka sebelum mengganti entitas, cabang atau periode."},
        {"Some windows are still open, and what was not saved in them will be lost.|Exit all the same?",
         "Masih ada jendela yang terbuka, dan isian yang belum disimpan akan hilang.|Tetap keluar?"},
        {"Stores", "Pergudangan"},
        {"Classification", "Klasifikasi"},
        {"Pricing", "Harga"},
        {"Inquiries", "Informasi"},
        {"Period End", "Akhir Periode"},
        {"Ledger", "Buku Besar"},
        {"Projects", "Proyek"},
        {"Sales Targets", "Target Penjualan"},
        {"What you buy, make and sell.", "Apa yang dibeli, dibuat dan dijual."},
        {"Where stock is kept, and the units that it is counted in.", "Tempat penyimpanan dan satuan persediaan."},
        {"The groups and attributes that items are sorted by.", "Kelompok dan atribut barang."},
        {"Prices, discounts and gifts.", "Harga, diskon dan hadiah."},
        {"What is in stock, and how it came to be.", "Saldo persediaan dan riwayatnya."},
        {"Costing, posting and closing a period.", "Hitung biaya, posting dan tutup periode."},
        {"Entities, taxes and the accounts that stock is posted to.", "Entitas, pajak dan akun persediaan."},
        {"Projects and their financing.", "Proyek dan pembiayaannya."},
        {"What is to be sold, by whom and when.", "Apa yang harus terjual, oleh siapa dan kapan."},
    };
    // The library's pairs come first, and so hold over the host's.
    STKBASTRANSLATOR();
    // ModuleTranslator comes into scope through the macro above, so this call cannot be moved
    // before it.
    ModuleTranslator.AddTranslation(hostTexts);
}

} // namespace stkbas::host
