// SPDX-License-Identifier: MIT
// The hero picker and the item slots above the boxes: which hero and items
// the player chose, Power Treads' attribute, and the notes on what the
// report cannot show. The names, the searches and the number of slots are
// the core's (the heroes library); what a pick writes into the boxes is
// the page's business (page.js), from the core too.
import { SearchField } from './search_field.js';

const byId = (id) => document.getElementById(id);

// The name a hero goes by in the list: the Chinese name, and the classic
// map's in brackets where it differs ("帕吉（屠夫）").
function heroLabel(hero) {
  return hero.nameZhClassic && hero.nameZhClassic !== hero.nameZh ?
    `${hero.nameZh}（${hero.nameZhClassic}）` : hero.nameZh;
}

// The caption of a primary attribute's radio button, "力量" for 1: the
// picker's group headings and Power Treads' choices say what the window
// says.
function attributeCaption(code) {
  return byId(`RadioButton${code}`).parentElement.textContent.trim();
}

/**
 * The picker: one hero search field (HeroSearch) and core.maxItems item
 * slots (ItemSlot1 ...), each with an attribute list (ItemAttribute1 ...)
 * shown for an item that takes one. `onHero` is called after the player
 * chose or emptied the hero, `onItems` after a slot or an attribute changed.
 * Example: typing "pudge" and Enter in HeroSearch, then "bracer" and Enter
 * in ItemSlot1 leave heroKey() "pudge" and itemChoices() ["bracer"].
 */
export class Picks {
  constructor(core, { onHero, onItems }) {
    this.core = core;
    this.heroes = core.heroEntries();
    this.items = core.itemEntries();
    this.itemIndexOfKey = new Map(this.items.map((item, index) => [item.key, index]));
    this.heroIndexOfKey = new Map(this.heroes.map((hero, index) => [hero.key, index]));
    this.attributeNames = core.primaryNames();
    this.heroField = this.makeHeroField(onHero);
    this.slots = [];
    for (let n = 1; n <= core.maxItems; ++n) this.slots.push(this.makeSlot(n, onItems));
    const versions = core.dataVersions();
    // Where the data comes from, and why its two halves are of two patches.
    byId('DataVersions').textContent = `英雄：${versions.heroes}；物品：${versions.items}。` +
      '两者取自那个时期完整留存下来的两个游戏文件（2013年7月的英雄文件、2014年7月的物品文件），' +
      '所以版本不同；计算器的英雄规则也是那个时期的，不是今天的游戏。';
  }

  makeHeroField(onHero) {
    const groups = this.attributeNames.map((name, i) => ({ id: i + 1, name: attributeCaption(i + 1) }));
    return new SearchField({
      input: byId('HeroSearch'),
      list: byId('HeroList'),
      entries: this.heroes.map((hero) => ({
        label: heroLabel(hero), detail: hero.nameEn, group: hero.primary,
        chosenText: `${heroLabel(hero)} ${hero.nameEn}`,
      })),
      groups,
      search: (typed) => this.core.searchHeroIndexes(typed),
      onChoose: () => onHero(),
    });
  }

  // Slot n: its search field, and the attribute list for Power Treads,
  // whose first choice leaves it to the hero's primary attribute.
  makeSlot(n, onItems) {
    const slot = document.createElement('div');
    slot.className = 'slot';
    const input = document.createElement('input');
    input.id = `ItemSlot${n}`;
    input.type = 'text';
    input.setAttribute('aria-label', `物品${n}`);
    input.placeholder = `物品${n}`;
    const list = document.createElement('div');
    list.id = `ItemList${n}`;
    list.className = 'choices';
    const search = document.createElement('div');
    search.className = 'search';
    search.append(input, list);
    const attribute = document.createElement('select');
    attribute.id = `ItemAttribute${n}`;
    attribute.setAttribute('aria-label', `物品${n}的属性`);
    attribute.add(new Option('随主属性', ''));
    this.attributeNames.forEach((name, i) => attribute.add(new Option(attributeCaption(i + 1), name)));
    attribute.hidden = true;
    attribute.addEventListener('change', () => onItems());
    slot.append(search, attribute);
    byId('ItemSlots').append(slot);
    const field = new SearchField({
      input,
      list,
      entries: this.items.map((item) => ({
        label: item.nameZh, detail: item.nameEn, chosenText: item.nameZh,
      })),
      search: (typed) => this.core.searchItemIndexes(typed),
      onChoose: () => {
        this.showAttribute(field, attribute, '');
        this.showItemTitle(field);
        onItems();
      },
    });
    return { field, attribute };
  }

  // A slot shows its item's Chinese name, which fits the slot; its title
  // holds the full English name ("Sange and Yasha"), as its list does.
  showItemTitle(field) {
    const index = field.chosenIndex();
    field.input.title = index === null ? '' : this.items[index].nameEn;
  }

  // Shows the attribute list when the slot's item takes one, set to `value`.
  showAttribute(field, attribute, value) {
    const index = field.chosenIndex();
    attribute.hidden = index === null || !this.items[index].takesAttribute;
    attribute.value = attribute.hidden ? '' : value;
  }

  /** The chosen hero's key, or null. */
  heroKey() {
    const index = this.heroField.chosenIndex();
    return index === null ? null : this.heroes[index].key;
  }

  /** The chosen hero's names for the notes, "帕吉（屠夫）", or "". */
  heroName() {
    const index = this.heroField.chosenIndex();
    return index === null ? '' : heroLabel(this.heroes[index]);
  }

  /**
   * The filled slots in slot order as the core and the link take them:
   * the item's key, with ":agi" after Power Treads set to agility.
   * Example: Bracer in slot 1 and Power Treads set to 敏捷 in slot 3 give
   * ["bracer", "power_treads:agi"].
   */
  itemChoices() {
    const choices = [];
    for (const { field, attribute } of this.slots) {
      const index = field.chosenIndex();
      if (index === null) continue;
      const key = this.items[index].key;
      choices.push(attribute.value === '' ? key : `${key}:${attribute.value}`);
    }
    return choices;
  }

  /** True when a slot's item takes the hero's primary attribute (Power Treads unset). */
  itemsFollowPrimary() {
    return this.slots.some(({ field, attribute }) => {
      const index = field.chosenIndex();
      return index !== null && this.items[index].takesAttribute && attribute.value === '';
    });
  }

  /**
   * Shows the hero of `heroKey` (or none) and the items of `choices` (texts
   * as itemChoices() gives them, which the core has read) in the first
   * slots, the others empty; nothing is written into the boxes.
   */
  set(heroKey, choices) {
    this.heroField.setChosen(this.heroIndexOfKey.get(heroKey) ?? null);
    this.slots.forEach(({ field, attribute }, n) => {
      const [key, value = ''] = n < choices.length ? choices[n].split(':') : [];
      field.setChosen(this.itemIndexOfKey.get(key) ?? null);
      this.showAttribute(field, attribute, value);
      this.showItemTitle(field);
    });
  }

  /**
   * Shows the notes beside the picker: the hero's (`heroNote`, "" for none)
   * and those of the items, [{name, note}], as the core gives them.
   */
  showNotes(heroNote, itemNotes) {
    const notes = [];
    if (heroNote !== '') notes.push([this.heroName(), heroNote]);
    for (const { name, note } of itemNotes) notes.push([name, note]);
    byId('PickNotes').replaceChildren(...notes.map(([name, note]) => {
      const line = document.createElement('p');
      line.textContent = `${name}：${note}`;
      return line;
    }));
  }
}
