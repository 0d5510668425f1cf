/*
 * Keeps a fixed table of first names and surnames, one row to a side, and hands out read-only
 * views of a row by the side's number. The table and its types sit in an unnamed namespace, so
 * NamePoolOf is the one way to reach them from outside. Nothing is drawn or copied at run time:
 * the table is a compile-time constant, the spans point into it and each view points to a string
 * literal, so a pool stays usable for as long as the program runs. Position alone ties a row to
 * its side, so a side added or moved in the team list needs the same change here.
 */
#include "core/people/NamePools.h"

#include <array>

#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

using Names = std::array<std::string_view, 16>;
using Surnames = std::array<std::string_view, 24>;

// One side's row of the table, filled by plain braces: the first inner list goes to First and the
// second to Last, so the order of these two fields is part of how the rows are written. The two
// lists differ in length, and a row with them swapped does not compile, because 24 surnames cannot
// fit in the 16 places of First. Any first name may stand with any surname, which gives 16 x 24 =
// 384 pairs for a side.
struct NationNames {
    // The compiler refuses a seventeenth name, but a row of fifteen compiles and leaves an empty
    // view in the last place, which would be handed out like the others. Letters outside ASCII are
    // written as one-byte escapes, so "S\xf8ren" is five characters long. A hex escape takes in
    // every hex digit after it, so a name whose next letter is a to f needs its literal split at
    // that point; in the names here the next letter is r, g, l, v or s.
    Names First;
    // The length limits in the header hold through the table's contents, so a new name has to be
    // measured against the longest one in the other list of its row. "Niroshan Weerasooriya" is 8
    // + 1 + 12 = 21 characters and "Tinotenda Shumbayedza" is 9 + 1 + 11 = 21, both exactly at the
    // limit; a nine-letter first name beside a twelve-letter surname would make 22. A surname may
    // hold a space, as "Te Awamutu" and "Van Buskirk" do, and the space counts as a character. A
    // full name therefore cannot be split back into its parts at its last space.
    Surnames Last;
};

// In the team list's order.
constexpr std::array<NationNames, kTeamCount> kNations{{
    // Australia
    {{"Lachie", "Brody", "Jayden", "Corey", "Mitch", "Nathan", "Hamish", "Riley", "Tom", "Dale",
      "Bailey", "Shane", "Kieran", "Zac", "Jordan", "Wade"},
     {"Coolabah",  "Yarrandale", "Brindabella", "Kurrajong",   "Mallacoota", "Tallowood",
      "Wandoo",    "Gundaroo",   "Merrigang",   "Barrabool",   "Jindivick",  "Woorinen",
      "Tooradin",  "Kalgoorie",  "Nullawarre",  "Bellbridge",  "Gembrook",   "Marrabel",
      "Yallambie", "Coorabin",   "Wilgarra",    "Tarrawingee", "Boolarra",   "Kennedale"}},
    // Bangladesh
    {{"Rafiq", "Nazmul", "Tanvir", "Shahed", "Mahbub", "Imrul", "Sabbir", "Faisal", "Ashraf",
      "Rubel", "Jubair", "Mominul", "Shakil", "Towhid", "Anwar", "Masud"},
     {"Chowdhurani", "Haoladar",   "Mridha",     "Munshigonj", "Patwary",    "Sarkerpur",
      "Dewanbag",    "Majumdarpa", "Akondo",     "Bepari",     "Gazipuri",   "Matubbar",
      "Pramanikdi",  "Howlader",   "Shikdarpur", "Fakirhat",   "Mollahpara", "Talukpur",
      "Bhuiyanpur",  "Kazirbag",   "Sheikhpara", "Dhalipara",  "Mondalgan",  "Sardarbag"}},
    // Canada
    {{"Brett", "Connor", "Navdeep", "Ravi", "Garrett", "Logan", "Harjit", "Dev", "Colin", "Tyler",
      "Ajay", "Shawn", "Brent", "Mandeep", "Curtis", "Owen"},
     {"Hollingbrook", "Marchessault", "Ramdeholl",   "Sandbrook",  "Whitecourt", "Lachapelle",
      "Dhaliwood",    "Ferncastle",   "Beaupine",    "Kettleby",   "Mapleton",   "Brassard",
      "Gahunia",      "Tremblant",    "Ashcroftby",  "Northcliff", "Sidhuwal",   "Bellechasse",
      "Tobermore",    "Grandbois",    "Cheemaville", "Pembrooke",  "Lamontagne", "Rideaux"}},
    // Denmark
    {{"Frederik", "Mads", "Nikolaj", "Jonas", "Emil", "S\xf8ren", "Lasse", "Henrik", "Bjarne",
      "Troels", "Anders", "Kristian", "Magnus", "Jeppe", "Torben", "Ulrik"},
     {"Skovgaard",  "Egelund",  "B\xf8geskov", "Strandholm",    "Lykkeberg",   "Rosenkilde",
      "M\xf8lleby", "Havgaard", "Kirkelund",   "N\xf8rrebjerg", "Vindel\xf8v", "Fjordholt",
      "Elmegaard",  "Sandager", "Bakkelund",   "Hedegaard",     "Tornbjerg",   "Lindeskov",
      "Vestbjerg",  "Ravnholt", "Granlund",    "Kl\xf8vermark", "Dalsgaard",   "\xd8sterby"}},
    // England
    {{"James", "Harry", "Sam", "Ben", "Jack", "Rory", "Liam", "Matthew", "Chris", "Alex", "Joe",
      "Will", "Luke", "Adam", "George", "Tom"},
     {"Ashdown",    "Blackwater", "Cotterill", "Dunsford",  "Eversleigh", "Fairbrass",
      "Gorringe",   "Hambledon",  "Ilsington", "Jessamine", "Kingscote",  "Loxwood",
      "Marchbank",  "Netherby",   "Orpington", "Pelham",    "Quenby",     "Rushmere",
      "Stallworth", "Thornbury",  "Upcott",    "Waverley",  "Yarwood",    "Coldharbour"}},
    // Holland
    {{"Bas", "Joost", "Ruud", "Daan", "Jeroen", "Niels", "Koen", "Stijn", "Bram", "Timo", "Luuk",
      "Sven", "Gijs", "Rik", "Floris", "Hidde"},
     {"Veenstra",   "Hoogewerf",  "Kruisbergen", "Molendijk",   "Zeelenberg", "Waterdrinker",
      "Brouwerhof", "Dekkerman",  "Rietveldt",   "Schoonhoven", "Vlietstra",  "Boschmeijer",
      "Hazelhoff",  "Lindeboom",  "Terpstra",    "Wijnhoven",   "Kooistra",   "Haverkamp",
      "Ruitenberg", "Stoffelsma", "Dorrestein",  "Mulderink",   "Vossenberg", "IJsselmuide"}},
    // India
    {{"Rohan", "Aditya", "Siddharth", "Varun", "Karthik", "Nikhil", "Abhishek", "Shreyas", "Rahul",
      "Manish", "Ajinkya", "Tushar", "Sameer", "Yogesh", "Dhruv", "Kedar"},
     {"Bhagwatkar", "Chitnavis", "Dongre",    "Ghatpande",  "Hingorani",  "Jogdand",
      "Kelkarwadi", "Limbekar",  "Mhaskar",   "Nadgaonkar", "Oturkar",    "Purandare",
      "Rajwade",    "Sabnis",    "Tamhankar", "Umranikar",  "Vaidyanath", "Wagholikar",
      "Yelawar",    "Zarapkar",  "Bapat",     "Chaphekar",  "Devgirikar", "Gokhle"}},
    // Ireland
    {{"Cian", "Eoin", "Darragh", "Niall", "Shane", "Conor", "Kevin", "Brendan", "Aidan", "Seamus",
      "Colm", "Oisin", "Tadhg", "Diarmuid", "Rory", "Liam"},
     {"Gallagherty", "Moylette",  "Brosnahan", "Keaveney",   "Dunleavy",   "Carrigan",
      "Fennessy",    "Mulcahill", "Shanahoe",  "Cloherty",   "Rafferane",  "Tierneagh",
      "Donnellan",   "Hanrahane", "Kilbride",  "Lenihane",   "Mooneyhan",  "Ohrasey",
      "Prendeville", "Queally",   "Scanlane",  "Tobinstown", "Ballantree", "Corcorane"}},
    // Kenya
    {{"Collins", "Dennis", "Evans", "Hillary", "Kennedy", "Morris", "Peter", "Samuel", "Brian",
      "Victor", "Nathaniel", "Alfred", "Jaspal", "Tobias", "Wycliffe", "Felix"},
     {"Wekesanga", "Otienoro",  "Kiprotich", "Mutugia",  "Njorogeh", "Barasaji",
      "Omondeya",  "Kamauru",   "Wafulagi",  "Chepkoit", "Mwangidi", "Nyamweya",
      "Kiplagati", "Odhengara", "Rotichon",  "Sialoi",   "Gichurua", "Makokha",
      "Osodoyi",   "Langatwa",  "Musyimba",  "Patelia",  "Ngugina",  "Keterema"}},
    // Namibia
    {{"Pieter", "Hendrik", "Ruan", "Stefan", "Gerrit", "Marco", "Louis", "Niko", "Frans", "JP",
      "Eben", "Kobus", "Christo", "Tjiuai", "Ndapewa", "Erwin"},
     {"Swartbooi",  "Kaapstaal",   "Grobbelhof", "Vermeulenz", "Steenkampf",  "Rautenbach",
      "Jordaanhof", "Loubserkop",  "Kotzerus",   "Erasmushof", "Visagiemaar", "Bothmanns",
      "Hoffmeyer",  "Nghifindaka", "Shikongo",   "Kavetuna",   "Tjirera",     "Engelbrecht",
      "Duplessis",  "Schlettwein", "Wiechers",   "Amupanda",   "Hamutenya",   "Kruidenier"}},
    // Nepal
    {{"Sandeep", "Prakash", "Dipendra", "Sompal", "Rohit", "Gyanendra", "Binod", "Aarif", "Lalit",
      "Sagar", "Pawan", "Karan", "Basanta", "Sunil", "Aasif", "Dinesh"},
     {"Adhikarya", "Bhattarai", "Chaulagain", "Dahalkot",  "Gautamsar", "Khadkaro",
      "Lamichane", "Maharjana", "Neupaney",   "Paudyal",   "Rijalpur",  "Sapkotar",
      "Tamangsha", "Upretika",  "Koiralang",  "Bhandaria", "Ghimirey",  "Shresthal",
      "Karkikot",  "Basnyat",   "Dhakalpur",  "Pandeyaro", "Gurungsen", "Thapakhor"}},
    // New Zealand
    {{"Jamie", "Corey", "Hayden", "Logan", "Scott", "Kane", "Brendon", "Tama", "Glenn", "Ross",
      "Neil", "Craig", "Regan", "Matiu", "Toby", "Finn"},
     {"Rangitoto",  "Kaimanawa", "Whitford",    "Hokitika",   "Paraparaumu", "Ruapehu",
      "Tauranga",   "Makarora",  "Waipapa",     "Otorohanga", "Kerikeri",    "Maungaroa",
      "Te Awamutu", "Waihi",     "Ngaruawahia", "Pukekohe",   "Tapanui",     "Whangarei",
      "Oamaruson",  "Rotoiti",   "Kaikoura",    "Mataura",    "Ranfurly",    "Waimate"}},
    // Pakistan
    {{"Fawad", "Haris", "Kamran", "Shoaib", "Zeeshan", "Sarfraz", "Wahab", "Junaid", "Adnan",
      "Tabish", "Hasan", "Umar", "Saad", "Raza", "Mohsin", "Tariq"},
     {"Awanzai",   "Bhattiwal", "Chaudhryan", "Durranzai", "Gondalwal", "Hanjrawal",
      "Kharalzai", "Lodhipur",  "Minhasan",   "Niaziwal",  "Qureshan",  "Ranjhawal",
      "Sialvi",    "Tiwanzai",  "Wattooran",  "Yousafzar", "Cheemawal", "Dogarzai",
      "Jatoiwal",  "Khattakan", "Marwatzai",  "Gilaniwal", "Abbasiyan", "Bajwaran"}},
    // Scotland
    {{"Ewan", "Hamish", "Angus", "Struan", "Iain", "Kyle", "Gregor", "Lewis", "Craig", "Euan",
      "Ruaridh", "Finlay", "Duncan", "Gavin", "Niall", "Blair"},
     {"Balquhidder", "Cairnbrook", "Drummelzier", "Ettrickbank", "Glenlivet",  "Inverkip",
      "Kilchattan",  "Lochranza",  "Macallister", "Newtonmore",  "Pitlochry",  "Rannochmoor",
      "Strathbraan", "Tullibody",  "Auchmithie",  "Ballindean",  "Craigievar", "Dalwhinnie",
      "Fetterangus", "Garvellach", "Kinnoull",    "Lumsdaine",   "Muirhouse",  "Tarbolton"}},
    // South Africa
    {{"Francois", "Morne", "Thabo", "Kagiso", "Heinrich", "Wiaan", "Lungi", "Temba", "Dewald",
      "Quinton", "Rassie", "Andile", "Janneman", "Tabraiz", "Lutho", "Kyle"},
     {"Bezuidenhof", "Coetzeeberg", "Dlaminiso",    "Fourieklip", "Grobbelaarz", "Hlongwane",
      "Jacobsdal",   "Khumalomba",  "Lombardhof",   "Mthembuzi",  "Ngcobozana",  "Oosterlaan",
      "Pienaarsdal", "Rabotapi",    "Snymanskop",   "Tshabalaza", "Uysfontein",  "Van Wykshof",
      "Witbooisdal", "Zondibeni",   "Cronjeskraal", "Mokoenaphi", "Nkosivelo",   "Steynsrust"}},
    // Sri Lanka
    {{"Kasun", "Dimuth", "Lahiru", "Dasun", "Niroshan", "Thisara", "Angelo", "Dushan", "Kusal",
      "Akila", "Wanindu", "Pathum", "Chamika", "Lakshan", "Dhanuka", "Suranga"},
     {"Amarasekera",  "Bandaranayke", "Dharmagoda",  "Ekanapola",   "Gunawardane", "Herathgama",
      "Jayagodage",   "Karunapola",   "Liyanapathi", "Munasooriya", "Nanayakkara", "Pathirage",
      "Rajapaksage",  "Senanayaka",   "Tennegedara", "Udagampola",  "Vithanapola", "Weerasooriya",
      "Wickremapola", "Yapa",         "Ariyaratne",  "Dissapathi",  "Galagamage",  "Kulatilakage"}},
    // UAE
    {{"Khalid", "Saeed", "Ahmed", "Rizwan", "Imran", "Waheed", "Jawad", "Yaseen", "Nadeem", "Fahad",
      "Karthik", "Sultan", "Usman", "Hamad", "Obaid", "Rohan"},
     {"Al Mazrouei", "Al Ketbi",   "Al Dhaheri", "Al Nuaimi",   "Al Shamsi",  "Al Falasi",
      "Kalathil",    "Rangarajan", "Mirzapuri",  "Chandgadkar", "Sharifzada", "Hafeezpura",
      "Siddiqui",    "Parambath",  "Qasimzad",   "Kunnath",     "Ghazipuri",  "Baloch",
      "Thekkeveed",  "Moosakutty", "Abdulrahim", "Iqbalzai",    "Nawazkhel",  "Muhammadi"}},
    // USA
    {{"Cody", "Travis", "Marcus", "Jason", "Derek", "Aaron", "Nisarg", "Saurabh", "Ali", "Monank",
      "Andries", "Elmore", "Corey", "Ian", "Hayden", "Steven"},
     {"Ashworth",    "Bridgewater", "Carrollton",  "Danforth",  "Elsworth",   "Fairhaven",
      "Glenbrook",   "Hargreave",   "Ironwood",    "Jeffords",  "Kensington", "Lakewood",
      "Montclair",   "Northrup",    "Oakhurst",    "Pemberton", "Radcliffe",  "Stanhope",
      "Tillinghast", "Underhill",   "Van Buskirk", "Westbury",  "Yardley",    "Persaudson"}},
    // West Indies
    {{"Shai", "Kemar", "Jason", "Shimron", "Nkrumah", "Roston", "Alzarri", "Jermaine", "Obed",
      "Darren", "Nicholas", "Kieron", "Devon", "Rovman", "Akeal", "Sheldon"},
     {"Bramblewood", "Callender",  "Dacostafield", "Greenidgely", "Harewoodson", "Jemmotte",
      "Kingsland",   "Lashleyton", "Marshallvale", "Nurseford",   "Ollivierre",  "Piggottson",
      "Ramdinville", "Sealyhill",  "Thornhillson", "Walcottvale", "Archerfield", "Bynoeville",
      "Clarkeston",  "Edghillson", "Fredericka",   "Grantleyson", "Holderton",   "Jordanvale"}},
    // Zimbabwe
    {{"Tendai", "Kudzai", "Tafadzwa", "Brendan", "Dumisani", "Regis", "Blessing", "Wilson", "Ryan",
      "Richard", "Tinotenda", "Luke", "Innocent", "Prince", "Takudzwa", "Sean"},
     {"Chidzikwe", "Madzimure",   "Mutasabwa", "Nyamandoro", "Chigwende", "Masvingoro",
      "Mutombeni", "Ngaravanzi",  "Tapfumare", "Vhumbunu",   "Zvidzai",   "Chakanyuka",
      "Gwanzura",  "Hlatshwana",  "Kamuzungu", "Mavhunga",   "Mpofuyana", "Nyathivelo",
      "Rinopfuka", "Shumbayedza", "Tirivanhu", "Warambwa",   "Dzvairo",   "Marumbwa"}},
}};

}  // namespace

// Looks the row up by number, counting from 0, so 4 gives the England row. The function keeps no
// state and makes no choice: the same number gives the same views on each call, and drawing a name
// or avoiding one already given is left to the caller. First names are not unique across sides,
// since "Corey" stands in the Australia, New Zealand and USA rows, so a first name alone does not
// tell which side a player belongs to.
NamePool NamePoolOf(int team)
{
    // The row is bound by reference on purpose: the spans returned below point into it, and with a
    // local copy they would dangle as soon as the function returned. The cast turns a negative
    // number into a very large index, so one bounds check covers both ends, and at() throws
    // std::out_of_range for -1 just as it does for kTeamCount.
    const NationNames& names = kNations.at(static_cast<std::size_t>(team));
    // Each array turns into a span of its own length, 16 first names and 24 surnames, without
    // copying a character. The order matters here, because both fields of NamePool have the same
    // type: unlike a swapped row in the table, swapped spans would compile and hand out surnames
    // as first names.
    return {names.First, names.Last};
}

}  // namespace tidewick
