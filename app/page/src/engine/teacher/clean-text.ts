// The teacher's text made ready for the rich-text renderer: TeX delimiters it reads, ordinary
// spaces and hyphens, no invisible characters, no surrounding blanks.

export function cleanTeacherText(text: string): string {
  return text
    .replace(/\\\[([\s\S]*?)\\\]/g, (_, inner: string) => `$$${inner.trim()}$$`)
    .replace(/\\\(([\s\S]*?)\\\)/g, (_, inner: string) => `$${inner.trim()}$`)
    .replace(/[\u00A0\u202F\u2009]/g, ' ')
    .replace(/[\u2010\u2011]/g, '-')
    .replace(/\u200B|\u200C|\u200D|\uFEFF/g, '')
    .trim();
}
